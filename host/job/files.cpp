#include "job/files.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "job/job_error.h"

namespace voxprint {
namespace {

constexpr size_t kChunkSize = size_t{1} << 16;
// Also ends the reading of a device that never ends.
constexpr size_t kMaxFileSize = size_t{1} << 30;

[[noreturn]] void FailToRead(const std::filesystem::path& path, int error) {
  throw JobError(Excerpt(PathToUtf8(path)),
                 std::generic_category().message(error != 0 ? error : EIO));
}

}  // namespace

std::filesystem::path PathFromUtf8(std::string_view name) {
  return std::u8string(name.begin(), name.end());
}

std::string PathToUtf8(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return {name.begin(), name.end()};
}

std::u16string WideFromUtf8(std::string_view text) {
  return PathFromUtf8(text).u16string();
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) FailToRead(path, EISDIR);
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) FailToRead(path, errno);

  // A pipe has no size to ask for, so the file is read until it ends.
  std::vector<uint8_t> bytes;
  const uintmax_t expected = std::filesystem::file_size(path, ignored);
  if (expected < kMaxFileSize) bytes.reserve(expected + kChunkSize);
  while (file) {
    const size_t size = bytes.size();
    if (size >= kMaxFileSize) FailToRead(path, EFBIG);
    bytes.resize(size + kChunkSize);
    file.read(reinterpret_cast<char*>(&bytes[size]), kChunkSize);
    bytes.resize(size + file.gcount());
  }
  if (file.bad()) FailToRead(path, errno);
  return bytes;
}

}  // namespace voxprint
