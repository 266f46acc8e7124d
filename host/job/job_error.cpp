#include "job/job_error.h"

#include <string>

namespace voxprint {
namespace {

std::string OnOneLine(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  constexpr unsigned char kDelete = 0x7F;
  std::string line;
  for (const unsigned char character : text) {
    if (character >= ' ' && character != kDelete) {
      line += static_cast<char>(character);
    } else {
      line += {'\\', 'x', kDigits[character / 16], kDigits[character % 16]};
    }
  }
  return line;
}

}  // namespace

JobError::JobError(std::string_view place, std::string_view reason)
    : std::runtime_error(OnOneLine(place) + ": " + OnOneLine(reason)) {}

}  // namespace voxprint
