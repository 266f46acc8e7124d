// The decoding of PNG, BMP and JPEG files.

#pragma once

#include <memory>
#include <span>
#include <stdexcept>

#include "drawing/geometry.h"

namespace voxprint {

class BadPicture : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool IsJpegFile(std::span<const uint8_t> file);

// Answers the size of a picture whose pixels are not needed. Throws as DecodedPicture does.
Size CheckPicture(std::span<const uint8_t> file);

// A picture as it looks on white paper.
class DecodedPicture {
 public:
  // Throws BadPicture, also for a file that is cut short.
  explicit DecodedPicture(std::span<const uint8_t> file);

  Size GetSize() const { return m_Size; }
  // The top row comes first.
  std::span<Color> Pixels() const;

 private:
  Size m_Size{};
  std::unique_ptr<void, void (*)(void*)> m_pPixels;
};

}  // namespace voxprint
