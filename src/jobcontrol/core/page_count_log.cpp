// The log of the colour and monochrome pages that each job printed in the last 30 days.
//
//   [Date, Job Name, Color Page Count, Monochrome Page Count]
//   2026/12/19 14:30:15, Report, Color = 6, Mono = 15
//
// It is in the ANSI code page. CR LF separates the lines, and none follows the last entry.
#include <algorithm>
#include <charconv>

#include "common/records.h"
#include "common/trace.h"
#include "jobcontrol/core/calendar.h"
#include "jobcontrol/core/module_settings.h"
#include "jobcontrol/core/strings.h"
#include "jobcontrol/core/time_stamp.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeader =
    "[Date, Job Name, Color Page Count, Monochrome Page Count]\r\n";
constexpr int kDaysKept = 30;

// On the narrow-text platform a longer name is cut; elsewhere it is left out.
constexpr size_t kMaxAnsiPlatformNameSize = 259;
constexpr size_t kMaxNameSize = 80;

// The number after any white space in this field of the text, or 0. A sign, "+" or "-", may
// stand before its digits.
int NumberAt(std::string_view text, size_t offset, size_t size) {
  std::string_view field = text.substr(std::min(offset, text.size()), size);
  field.remove_prefix(std::min(field.find_first_not_of(" \t\n\v\f\r"), field.size()));
  const bool isNegative = field.starts_with('-');
  if (isNegative || field.starts_with('+')) field.remove_prefix(1);
  unsigned digits = 0;
  std::from_chars(field.data(), field.data() + field.size(), digits);
  const int number = static_cast<int>(digits);
  return isNegative ? -number : number;
}

// A line that begins with no date reads as a very old one. An entry of a later year (the clock was
// once set ahead) counts by its day of the year alone, and so cannot hold the log's front for ever.
bool IsOld(std::string_view entry, const Date& today) {
  const Date date = {NumberAt(entry, 0, 4), NumberAt(entry, 5, 2), NumberAt(entry, 8, 2)};
  const int years = today.year - date.year;
  if (years > 1) return true;
  const int daysOfLastYear = years == 1 ? DaysInYear(date.year) : 0;
  return daysOfLastYear + GetDayOfYear(today) - GetDayOfYear(date) > kDaysKept;
}

std::string_view AfterFirstLine(std::string_view text) {
  const size_t end = text.find(kLineEnd);
  return text.substr(end == std::string_view::npos ? text.size() : end + kLineEnd.size());
}

// The first entry that stays ends the examination, whatever the dates after it.
std::string_view WithoutOldEntries(std::string_view entries) {
  const SystemTime now = GetPlatform().LocalTime();
  const Date today = {now.wYear, now.wMonth, now.wDay};
  while (!entries.empty() && IsOld(entries, today)) entries = AfterFirstLine(entries);
  return entries;
}

// Removes the old entries, and answers the size that is left.
std::optional<size_t> ManageColorCountLog(File& file, std::string_view content) {
  const std::string_view entries = AfterFirstLine(content);
  const std::string_view kept = WithoutOldEntries(entries);
  if (kept.size() == entries.size()) return content.size();

  // The file is shortened last, so that a failure can be undone without room for more.
  const size_t headerSize = content.size() - entries.size();
  const size_t size = headerSize + kept.size();
  if (file.WriteAt(headerSize, kept) && file.Truncate(size)) return size;
  file.WriteAt(headerSize, entries);
  DebugPrint("CPDLInit::ManageColorCountLog(): Error writing to log file.\n");
  return std::nullopt;
}

// Leaves no half line behind.
bool Append(File& file, size_t size, std::string_view text) {
  if (file.WriteAt(size, text)) return true;
  file.Truncate(size);
  return false;
}

bool CreateColorCountHeader(File& file) {
  if (Append(file, 0, kHeader)) return true;
  DebugPrint("CPDLInit::CreateColorCountHeader(): Error writing to log file.\n");
  return false;
}

bool AddEntry(std::u16string_view pathInSystemDirectory, const std::string& entry) {
  const std::u16string directory = GetPlatform().SystemDirectory();
  const std::u16string path = directory + std::u16string(pathInSystemDirectory);
  const std::unique_ptr<File> file =
      directory.empty() ? nullptr : GetPlatform().OpenExclusive(path);
  const std::optional<std::string> content = file ? file->ReadAll() : std::nullopt;
  if (!content) {
    DebugPrint("CPDLInit::CreateColorCountLog(): Error opening log file.\n");
    return false;
  }

  const bool isNew = content->empty();
  if (isNew && !CreateColorCountHeader(*file)) return false;
  const std::optional<size_t> size = isNew ? kHeader.size() : ManageColorCountLog(*file, *content);
  if (!size) return false;

  if (Append(*file, *size, isNew ? entry : std::string(kLineEnd) + entry)) return true;
  DebugPrint("CPDLInit::CreateColorCountLog(): Error writing to log file.\n");
  return false;
}

bool IsColorPageCounterLogOn() {
  return ReadRegistryDword(RegistryHive::LocalMachine, kSharedFilesKey, u"IsColorPageCounterLog") ==
         1u;
}

std::string WidePlatformName(std::u16string_view documentName) {
  std::string name = GetPlatform().ToNarrow(kAnsiCodePage, documentName).value_or("");
  if (name.size() > kMaxNameSize) name.clear();
  return name;
}

std::string EntryText(const SystemTime& time, std::string name, int64_t color, int64_t mono) {
  // A line end in the name would forge an entry.
  std::ranges::replace_if(name, IsControlByte, ' ');
  return std::to_string(time.wYear) + '/' + ZeroPadded(time.wMonth, 2) + '/' +
         ZeroPadded(time.wDay, 2) + ' ' + GetPlatform().TimeText(time).value_or("") + ", " + name +
         ", Color = " + std::to_string(color) + ", Mono = " + std::to_string(mono);
}

}  // namespace

bool CPDLInit::CreateColorCountLog(CApiDriverCore& core, uint32_t colorPages, uint32_t monoPages) {
  if (m_bColorLogDone) return true;
  const bool ansiPlatform = SettingsOf(core).GetPlatformCode() == PlatformCode::Ansi;
  const int64_t copies =
      static_cast<int16_t>(ansiPlatform ? core.GetCopyCount() : JobOf(core).copies);
  m_bColorLogDone = copies > 1;
  if (!IsColorPageCounterLogOn()) return true;

  const std::u16string_view document = DocumentNameOf(core);
  const std::string name =
      ansiPlatform ? std::string(CutText(CopyString(document), kMaxAnsiPlatformNameSize))
                   : WidePlatformName(document);
  return AddEntry(ansiPlatform ? u"\\JYACNT.log" : u"\\spool\\drivers\\w32x86\\JYACNT.log",
                  EntryText(SubmissionTime(core), name, colorPages * copies, monoPages * copies));
}

}  // namespace voxmod
