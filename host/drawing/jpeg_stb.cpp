// JPEG compression through stb, for builds without libjpeg.

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include "drawing/compression.h"

namespace voxprint {

std::vector<uint8_t> EncodeJpeg(uint32_t width, uint32_t height, const uint8_t* rows) {
  constexpr int kComponents = 3;
  // The encoder counts the bytes of the picture in an int.
  if (uint64_t{width} * height * kComponents > INT32_MAX) return {};

  const auto append = [](void* context, void* data, int size) {
    auto& stream = *static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    stream.insert(stream.end(), bytes, bytes + size);
  };
  std::vector<uint8_t> stream;
  const int done =
      stbi_write_jpg_to_func(append, &stream, static_cast<int>(width), static_cast<int>(height),
                             kComponents, rows, kJpegQuality);
  if (done == 0) stream.clear();
  return stream;
}

}  // namespace voxprint
