// JPEG compression through libjpeg, which reports an error by a long jump out of its own code.

#include <array>
#include <csetjmp>
#include <cstdio>
#include <new>

#include <jpeglib.h>

#include "drawing/compression.h"

namespace voxprint {
namespace {

constexpr int kComponents = 3;

// An exception must not pass through the library.
bool AppendToStream(std::vector<uint8_t>& stream, std::span<const uint8_t> bytes) try {
  stream.insert(stream.end(), bytes.begin(), bytes.end());
  return true;
} catch (const std::bad_alloc&) {
  return false;
}

// Serves one picture. The library fills m_Chunk, and Flush moves its bytes to m_Stream. The codec
// holds pointers to this object and its members, so the object must stay where it is.
class Encoder {
 public:
  Encoder() = default;
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
  // Also runs after a failure, and frees what the library had allocated by then.
  ~Encoder() { jpeg_destroy_compress(&m_Codec); }

  std::vector<uint8_t> Run(uint32_t width, uint32_t height, const uint8_t* rows) {
    // The callbacks need client_data and the error handler from the first library call on, since
    // even creating the codec can fail.
    m_Codec.client_data = this;
    m_Codec.err = jpeg_std_error(&m_Errors);
    m_Errors.error_exit = [](j_common_ptr codec) { Of(codec->client_data).Fail(); };
    m_Errors.output_message = [](j_common_ptr) {};
    // Fail returns to this point with a nonzero value, so it must be set before any library call.
    // Frames that the jump skips must hold no objects with destructors.
    if (setjmp(m_OnError) != 0) return {};

    jpeg_create_compress(&m_Codec);
    SetDestination();
    SetFormat(width, height);
    jpeg_start_compress(&m_Codec, TRUE);
    while (m_Codec.next_scanline < height) {
      // The library advances next_scanline itself. It takes a pointer to mutable rows but only
      // reads them.
      auto* row = const_cast<uint8_t*>(rows) + size_t{m_Codec.next_scanline} * width * kComponents;
      jpeg_write_scanlines(&m_Codec, &row, 1);
    }
    jpeg_finish_compress(&m_Codec);
    return std::move(m_Stream);
  }

 private:
  static Encoder& Of(void* clientData) { return *static_cast<Encoder*>(clientData); }

  [[noreturn]] void Fail() { std::longjmp(m_OnError, 1); }

  void SetFormat(uint32_t width, uint32_t height) {
    m_Codec.image_width = width;
    m_Codec.image_height = height;
    m_Codec.input_components = kComponents;
    m_Codec.in_color_space = JCS_RGB;
    // Needs the colour space set above, and overwrites quality and sampling, so those follow.
    jpeg_set_defaults(&m_Codec);
    jpeg_set_quality(&m_Codec, kJpegQuality, TRUE);
    // Component 0 is the luminance, by default sampled twice as densely each way as the colour. A
    // factor of 1 puts all three at full resolution.
    m_Codec.comp_info[0].h_samp_factor = 1;
    m_Codec.comp_info[0].v_samp_factor = 1;
  }

  void SetDestination() {
    // Flush(0) appends nothing and only offers the library the empty chunk.
    m_Destination.init_destination = [](j_compress_ptr codec) { Of(codec->client_data).Flush(0); };
    m_Destination.empty_output_buffer = [](j_compress_ptr codec) -> boolean {
      Encoder& self = Of(codec->client_data);
      // The library calls this when the chunk is full, and expects all of it to be taken.
      self.Flush(self.m_Chunk.size());
      return TRUE;
    };
    m_Destination.term_destination = [](j_compress_ptr codec) {
      Encoder& self = Of(codec->client_data);
      // The last chunk is partly filled: with 384 bytes free, 16000 are kept.
      self.Flush(self.m_Chunk.size() - codec->dest->free_in_buffer);
    };
    m_Codec.dest = &m_Destination;
  }

  void Flush(size_t count) {
    if (!AppendToStream(m_Stream, {m_Chunk.data(), count})) Fail();
    m_Destination.next_output_byte = m_Chunk.data();
    m_Destination.free_in_buffer = m_Chunk.size();
  }

  jpeg_compress_struct m_Codec{};
  jpeg_error_mgr m_Errors{};
  jpeg_destination_mgr m_Destination{};
  std::jmp_buf m_OnError{};
  std::array<uint8_t, 16384> m_Chunk{};
  std::vector<uint8_t> m_Stream;
};

}  // namespace

std::vector<uint8_t> EncodeJpeg(uint32_t width, uint32_t height, const uint8_t* rows) {
  return Encoder().Run(width, height, rows);
}

}  // namespace voxprint
