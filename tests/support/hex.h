// Bytes written the way protocol manuals write them.
#pragma once

#include <string>
#include <string_view>

namespace voxmod::test {

// Hex("C0 01 F8 28") is those four bytes.
inline std::string Hex(std::string_view digits) {
  std::string bytes;
  for (size_t at = digits.find_first_not_of(' '); at != std::string_view::npos;
       at = digits.find_first_not_of(' ', at + 2)) {
    bytes += static_cast<char>(std::stoi(std::string(digits.substr(at, 2)), nullptr, 16));
  }
  return bytes;
}

}  // namespace voxmod::test
