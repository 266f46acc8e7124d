// The tokens of the stream; encoder.h describes how they make up an operator.
#include "writer/encoder.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/text.h"

namespace voxmod {

// Builds PCL XL operators as tagged bytes and hands them to the driver core. The Attr methods
// append a value and then its identifier at m_pOpWrite, and Operator closes the sequence with its
// tag and flushes. Array bodies and embedded data reach the core through WriteBytes, so whatever
// is buffered must be flushed ahead of them to keep the stream in order. m_pDriverCore has to be
// set before the first byte is written.
WordArrayClass ClassifyWordArray(std::span<const uint16_t> words) {
  uint16_t usedBits = 0;
  // One OR over all words shows whether any has a high byte: 0x0041 and 0x0100 give 0x0141, so the
  // array needs words. An empty array counts as zeros.
  for (const uint16_t word : words) usedBits |= word;
  if (usedBits == 0) return WordArrayClass::Zeros;
  return usedBits <= UINT8_MAX ? WordArrayClass::Bytes : WordArrayClass::Words;
}

// Writes as many bytes as the type has, so the underlying type of an enum decides how much of the
// stream a tag or identifier takes. There is no test for room: runs between flushes must stay
// within kBufferSize.
template <class Integer>
void CPclXLEncoder::Put(Integer value) {
  uint8_t* const at = m_pOpWrite;
  std::memcpy(at, &value, sizeof value);
  m_pOpWrite = at + sizeof value;
}

inline void CPclXLEncoder::PutTag(Tag tag) {
  Put(tag);
}
inline void CPclXLEncoder::PutUInt16(uint16_t value) {
  Put(value);
}
inline void CPclXLEncoder::PutSInt16(int16_t value) {
  Put(value);
}
inline void CPclXLEncoder::PutUInt32(uint32_t value) {
  Put(value);
}
// The bits are sent unchanged: 1.0 is 0x3F800000 and leaves as 00 00 80 3F.
inline void CPclXLEncoder::PutReal32(float value) {
  Put(std::bit_cast<uint32_t>(value));
}

inline void CPclXLEncoder::PutIdentifier(Attr id) {
  PutTag(Tag::AttrUByte);
  Put(id);
}

inline void CPclXLEncoder::ValueUInt16(uint16_t value) {
  PutTag(Tag::UInt16);
  PutUInt16(value);
}

inline void CPclXLEncoder::ValueUInt16XY(uint16_t x, uint16_t y) {
  PutTag(Tag::UInt16XY);
  PutUInt16(x);
  PutUInt16(y);
}

inline void CPclXLEncoder::ValueSInt16Box(const Rect& box) {
  PutTag(Tag::SInt16Box);
  for (const int32_t edge : {box.left, box.top, box.right, box.bottom}) {
    PutSInt16(ClampTo16Bits(edge));
  }
}

void CPclXLEncoder::AttrUByte(Attr id, uint8_t value) {
  PutTag(Tag::UByte);
  Put(value);
  PutIdentifier(id);
}

// A value of 300 gives the UInt16 tag, the bytes 2C 01, the AttrUByte tag and then the identifier.
void CPclXLEncoder::AttrUInt16(Attr id, uint16_t value) {
  ValueUInt16(value);
  PutIdentifier(id);
}

void CPclXLEncoder::AttrSInt16(Attr id, int16_t value) {
  PutTag(Tag::SInt16);
  PutSInt16(value);
  PutIdentifier(id);
}

void CPclXLEncoder::AttrReal32(Attr id, float value) {
  PutTag(Tag::Real32);
  PutReal32(value);
  PutIdentifier(id);
}

void CPclXLEncoder::AttrUInt16XY(Attr id, uint16_t x, uint16_t y) {
  ValueUInt16XY(x, y);
  PutIdentifier(id);
}

void CPclXLEncoder::AttrSInt16XY(Attr id, Point16 point) {
  PutTag(Tag::SInt16XY);
  PutSInt16(point.x);
  PutSInt16(point.y);
  PutIdentifier(id);
}

void CPclXLEncoder::AttrUInt32XY(Attr id, uint32_t x, uint32_t y) {
  PutTag(Tag::UInt32XY);
  PutUInt32(x);
  PutUInt32(y);
  PutIdentifier(id);
}

void CPclXLEncoder::AttrReal32XY(Attr id, float x, float y) {
  PutTag(Tag::Real32XY);
  PutReal32(x);
  PutReal32(y);
  PutIdentifier(id);
}

void CPclXLEncoder::AttrSInt16Box(Attr id, const Rect& box) {
  ValueSInt16Box(box);
  PutIdentifier(id);
}

void CPclXLEncoder::AttrUByteArray(Attr id, std::span<const uint8_t> bytes) {
  WriteUByteArray(bytes);
  PutIdentifier(id);
}

void CPclXLEncoder::AttrUByteArray(Attr id, std::string_view text) {
  AttrUByteArray(id, BytesOf(text));
}

// Codes that are all zero still go out, as bytes, because here a zero is data. Only spacing may be
// dropped.
void CPclXLEncoder::AttrCodeArray(Attr id, std::span<const uint16_t> codes) {
  if (ClassifyWordArray(codes) == WordArrayClass::Words) {
    WriteUInt16Array(codes);
  } else {
    WriteNarrowedArray(codes);
  }
  PutIdentifier(id);
}

void CPclXLEncoder::AttrSpacingArray(Attr id, std::span<const int16_t> spacing) {
  // Read as unsigned, a negative value is too large for a byte.
  const std::span words(reinterpret_cast<const uint16_t*>(spacing.data()), spacing.size());
  const WordArrayClass wordClass = ClassifyWordArray(words);
  // Returning before anything is put leaves out the identifier as well, so no half attribute stays
  // in the buffer.
  if (wordClass == WordArrayClass::Zeros) return;

  if (wordClass == WordArrayClass::Words) {
    WriteSInt16Array(spacing);
  } else {
    WriteNarrowedArray(words);
  }
  PutIdentifier(id);
}

void CPclXLEncoder::Operator(Op op) {
  Put(op);
  StreamFlush();
}

void CPclXLEncoder::Operator(Op op, std::span<const std::byte> embeddedData) {
  // The operator's tag stays in the buffer until WriteEmbeddedData flushes it together with the
  // data length.
  Put(op);
  WriteEmbeddedData(embeddedData);
}

// Answers the number of elements that it announced.
size_t CPclXLEncoder::WriteArrayHeader(Tag tag, size_t count) {
  // Callers cut the body to the count returned here, so that it matches the announced length even
  // when the array was too long.
  const auto announced = static_cast<uint16_t>(std::min(count, kMaxCount));
  PutTag(tag);
  ValueUInt16(announced);
  // The body does not queue behind the buffer, so the header has to leave first.
  StreamFlush();
  return announced;
}

// The header is written while the argument of first() is evaluated, and therefore before the body.
void CPclXLEncoder::WriteUByteArray(std::span<const uint8_t> bytes) {
  WriteBytes(std::as_bytes(bytes.first(WriteArrayHeader(Tag::UByteArray, bytes.size()))));
}

void CPclXLEncoder::WriteUInt16Array(std::span<const uint16_t> words) {
  WriteBytes(std::as_bytes(words.first(WriteArrayHeader(Tag::UInt16Array, words.size()))));
}

void CPclXLEncoder::WriteSInt16Array(std::span<const int16_t> words) {
  WriteBytes(std::as_bytes(words.first(WriteArrayHeader(Tag::SInt16Array, words.size()))));
}

// The buffer is empty once the header has left, so the low bytes pass through it.
void CPclXLEncoder::WriteNarrowedArray(std::span<const uint16_t> words) {
  words = words.first(WriteArrayHeader(Tag::UByteArray, words.size()));
  // Each piece fills the buffer from its start: 600 words leave as 256, 256 and 88 bytes.
  while (!words.empty()) {
    const auto piece = words.first(std::min(words.size(), kBufferSize));
    m_pOpWrite = std::transform(piece.begin(), piece.end(), m_OpBuffer.data(),
                                [](uint16_t word) { return static_cast<uint8_t>(word); });
    StreamFlush();
    words = words.subspan(piece.size());
  }
}

void CPclXLEncoder::WriteEmbeddedData(std::span<const std::byte> data) {
  // A length of 255 still takes one byte; 256 takes four, 00 01 00 00. Empty data is announced
  // with a length of 0.
  if (data.size() <= UINT8_MAX) {
    PutTag(Tag::DataLengthByte);
    Put(static_cast<uint8_t>(data.size()));
  } else {
    PutTag(Tag::DataLength);
    PutUInt32(static_cast<uint32_t>(data.size()));
  }
  StreamFlush();
  WriteBytes(data);
}

void CPclXLEncoder::WriteBytes(std::span<const std::byte> bytes) {
  if (!bytes.empty()) m_pDriverCore->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

void CPclXLEncoder::StreamFlush() {
  // The exchange yields the old end of the buffer while it rewinds the write pointer. The bytes
  // stay in place, so the span is still good for the write that follows.
  const std::span buffered(m_OpBuffer.data(), std::exchange(m_pOpWrite, m_OpBuffer.data()));
  WriteBytes(std::as_bytes(buffered));
}

}  // namespace voxmod
