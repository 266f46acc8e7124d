/*
 * Collects the job's bytes in a buffer and sends them to a temporary file, or straight to a
 * device, pipe or standard output. The first error is kept in m_nError, after which nothing more
 * is sent, and Check turns it into an exception. Commit has to be called at the end: without it
 * the destructor removes the temporary file and the bytes are lost.
 */
#include "program/output_file.h"

#include <cerrno>
#include <system_error>

#include "job/files.h"
#include "job/job_error.h"
#include "program/system.h"

namespace voxprint {
namespace {

namespace fs = std::filesystem;

constexpr size_t kBufferSize = size_t{64} * 1024;
constexpr int kTemporaryNames = 100;

}  // namespace

OutputFile::OutputFile(const std::string& name) : m_Name(Excerpt(name)) {
  m_Buffer.reserve(kBufferSize);
  if (name == "-") {
    m_Name = "standard output";
    m_File = {stdout, std::fflush};
    return;
  }

  const fs::path path = PathFromUtf8(name);
  std::error_code absent;
  const fs::file_status status = fs::status(path, absent);
  if (!fs::exists(status)) {
    OpenBeside(path);
    return;
  }

  // Appending changes nothing, and shows whether the file may be written at all.
  m_File.reset(OpenToAppend(path));
  if (!m_File) NoteError();
  Check();
  // A device or pipe stays open as it is. Its empty m_Target and m_Temporary make KeepApartFrom
  // pass and Commit stop after closing.
  if (!fs::is_regular_file(status)) return;
  // The target of a link is replaced, so the link itself stays.
  OpenBeside(fs::is_symlink(path) ? fs::canonical(path) : path);
  std::error_code ignored;
  fs::permissions(m_Temporary, status.permissions(), ignored);
}

OutputFile::~OutputFile() {
  m_File.reset();
  std::error_code ignored;
  if (!m_Temporary.empty()) fs::remove(m_Temporary, ignored);
}

void OutputFile::OpenBeside(const fs::path& target) {
  m_Target = target;
  for (int attempt = 0; attempt < kTemporaryNames; ++attempt) {
    const fs::path temporary = fs::path(target) += ".tmp" + std::to_string(attempt);
    // Closed first, so that no fclose can change errno between CreateNew and the test below.
    m_File.reset();
    m_File.reset(CreateNew(temporary));
    if (m_File) {
      m_Temporary = temporary;
      return;
    }
    // Only a name that is taken is worth another try: ".tmp0", then ".tmp1".
    if (errno != EEXIST) break;
  }
  NoteError();
  Check();
}

void OutputFile::KeepApartFrom(const fs::path& input, std::string_view what) const {
  std::error_code absent;
  if (!m_Target.empty() && fs::equivalent(m_Target, input, absent)) {
    throw JobError(m_Name, "the output would replace " + std::string(what));
  }
}

bool OutputFile::Write(std::span<const uint8_t> bytes) noexcept {
  // Older bytes leave first, which keeps the order. With 65000 bytes held, 1000 more cause a flush
  // and are then buffered.
  if (bytes.size() > kBufferSize - m_Buffer.size()) Flush();
  if (bytes.size() > kBufferSize) {
    Send(bytes);
  } else {
    m_Buffer.insert(m_Buffer.end(), bytes.begin(), bytes.end());
  }
  // Buffered bytes are not yet written, so their failure shows in a later call.
  return m_nError == 0;
}

void OutputFile::Send(std::span<const uint8_t> bytes) noexcept {
  if (m_nError != 0) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), m_File.get()) != bytes.size()) NoteError();
}

void OutputFile::Flush() noexcept {
  Send(m_Buffer);
  m_Buffer.clear();
}

void OutputFile::NoteError() noexcept {
  // An errno of 0 must still count as a failure, so EIO takes its place.
  if (m_nError == 0) m_nError = errno != 0 ? errno : EIO;
}

void OutputFile::Check() const {
  if (m_nError != 0) throw JobError(m_Name, std::generic_category().message(m_nError));
}

void OutputFile::Commit() {
  Flush();
  // A full disk may show only now.
  if (m_File.get_deleter()(m_File.release()) != 0) NoteError();
  Check();
  if (m_Temporary.empty()) return;

  std::error_code error;
  fs::rename(m_Temporary, m_Target, error);
  if (error) throw JobError(m_Name, error.message());
  // Nothing is left for the destructor to remove. After a failed rename the name stays set, and
  // the file is removed.
  m_Temporary.clear();
}

}  // namespace voxprint
