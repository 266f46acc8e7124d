// Turns values into the bytes of PCL XL's low-byte-first binding.
//
// An operator is its attributes, each a tagged value followed by an identifier, and then its tag.
// They are gathered in a small buffer and leave in one write. Before an array body or embedded data
// the buffer is flushed, and they go to the core from the caller's memory. The encoder never
// allocates, so nothing can stop an operator halfway.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "voxmod/driver_core.h"
#include "writer/point16.h"
#include "writer/protocol.h"

namespace voxmod {

static_assert(std::endian::native == std::endian::little, "Words are sent as they lie in memory.");

enum class WordArrayClass { Zeros, Bytes, Words };

WordArrayClass ClassifyWordArray(std::span<const uint16_t> words);

class CPclXLEncoder {
 public:
  CPclXLEncoder(const CPclXLEncoder&) = delete;
  CPclXLEncoder& operator=(const CPclXLEncoder&) = delete;

 protected:
  CPclXLEncoder() = default;
  ~CPclXLEncoder() = default;

  void AttrUByte(Attr id, uint8_t value);
  template <class Enum>
  requires std::is_enum_v<Enum>
  void AttrUByte(Attr id, Enum value) { AttrUByte(id, static_cast<uint8_t>(value)); }
  void AttrUInt16(Attr id, uint16_t value);
  void AttrSInt16(Attr id, int16_t value);
  void AttrReal32(Attr id, float value);
  void AttrUInt16XY(Attr id, uint16_t x, uint16_t y);
  void AttrSInt16XY(Attr id, Point16 point);
  void AttrUInt32XY(Attr id, uint32_t x, uint32_t y);
  void AttrReal32XY(Attr id, float x, float y);
  void AttrSInt16Box(Attr id, const Rect& box);

  // An array is cut to the kMaxCount elements that its header can announce.
  void AttrUByteArray(Attr id, std::span<const uint8_t> bytes);
  void AttrUByteArray(Attr id, std::string_view text);
  // These two send bytes when every element fits in one. Spacing of all zeros is left out.
  void AttrCodeArray(Attr id, std::span<const uint16_t> codes);
  void AttrSpacingArray(Attr id, std::span<const int16_t> spacing);

  // Ends the operator and hands it to the core.
  void Operator(Op op);
  void Operator(Op op, std::span<const std::byte> embeddedData);

  CApiDriverCore* m_pDriverCore = nullptr;

 private:
  // No operator comes near this: the longest run between two flushes is 35 bytes.
  static constexpr size_t kBufferSize = 256;

  template <class Integer>
  void Put(Integer value);
  void PutTag(Tag tag);
  void PutIdentifier(Attr id);
  void PutUInt16(uint16_t value);
  void PutSInt16(int16_t value);
  void PutUInt32(uint32_t value);
  void PutReal32(float value);
  void ValueUInt16(uint16_t value);
  void ValueUInt16XY(uint16_t x, uint16_t y);
  void ValueSInt16Box(const Rect& box);

  size_t WriteArrayHeader(Tag tag, size_t count);
  void WriteUByteArray(std::span<const uint8_t> bytes);
  void WriteUInt16Array(std::span<const uint16_t> words);
  void WriteSInt16Array(std::span<const int16_t> words);
  void WriteNarrowedArray(std::span<const uint16_t> words);
  void WriteEmbeddedData(std::span<const std::byte> data);
  void WriteBytes(std::span<const std::byte> bytes);
  void StreamFlush();

  std::array<uint8_t, kBufferSize> m_OpBuffer{};
  uint8_t* m_pOpWrite = m_OpBuffer.data();  // The buffer is empty between operators.
};

}  // namespace voxmod
