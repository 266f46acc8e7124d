// The job's output.
//
// A file is written under another name beside its place and moved there when the job is complete,
// so a job that fails leaves an earlier file as it was. A device, a pipe and standard output get
// the bytes as they come.

#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/core.h"

namespace voxprint {

// Every operation but Write throws a JobError that names the output and the reason.
class OutputFile final : public ByteSink {
 public:
  // "-" is standard output.
  explicit OutputFile(const std::string& name);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // Throws when the output would replace `input`, a file that the job reads, described as `what`.
  void KeepApartFrom(const std::filesystem::path& input, std::string_view what) const;

  bool Write(std::span<const uint8_t> bytes) noexcept override;
  void Check() const override;
  void Commit();

 private:
  void OpenBeside(const std::filesystem::path& target);
  void Send(std::span<const uint8_t> bytes) noexcept;
  void Flush() noexcept;
  void NoteError() noexcept;

  std::string m_Name;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_File{nullptr, std::fclose};
  std::filesystem::path m_Target;
  std::filesystem::path m_Temporary;  // Empty when there is none to move or remove.
  // The module writes a few bytes at a time, for which the locking in fwrite is the main cost.
  std::vector<uint8_t> m_Buffer;
  int m_nError = 0;  // The errno of the first failure.
};

}  // namespace voxprint
