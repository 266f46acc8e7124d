#include "jobcontrol/core/mailboxes.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

#include "common/records.h"

namespace voxmod {
namespace {

constexpr uint32_t kLastBox = VMBBoxMask().size();
// A range without an end stops one short of the last box.
constexpr uint32_t kEndOfOpenRange = 255;
constexpr size_t kEntriesPerMaskWord = 32;

struct BoxRange {
  uint32_t first;
  uint32_t last;
};

// Empty when a value is there but cannot be read.
std::vector<uint8_t> ReadEntryBytes(CApiDriverSettings& settings, uint64_t wantedSize) {
  constexpr ValueReader kRead = &CApiDriverSettings::ReadPrinterData;
  constexpr const char16_t* kContinuation = u"WzVMBData2";

  std::vector<uint8_t> bytes = ReadStoredValue(settings, kRead, u"WzVMBData");
  if (bytes.empty() || bytes.size() >= wantedSize) return bytes;

  uint32_t restSize = 0;
  settings.ReadPrinterData(kContinuation, nullptr, &restSize);
  const std::vector<uint8_t> rest = ReadStoredValue(settings, kRead, kContinuation);
  if (rest.size() != restSize) return {};
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  return bytes;
}

std::string_view SkipLeadingSpaces(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view CutAtSpace(std::string_view text) {
  return text.substr(0, text.find(' '));
}

std::string_view TrimToken(std::string_view text) {
  return CutAtSpace(SkipLeadingSpaces(text));
}

bool IsDigitString(std::string_view text) {
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Every number beyond the last box reads as the one right after it, so none overflows.
uint32_t BoxNumber(std::string_view digits) {
  uint32_t number = 0;
  for (const char digit : digits) number = std::min(number * 10 + (digit - '0'), kLastBox + 1);
  return number;
}

std::optional<BoxRange> ParseVMBToken(std::string_view item) {
  if (item.starts_with('-') || std::ranges::count(item, '-') > 1) return std::nullopt;

  const size_t hyphen = item.find('-');
  const std::string_view first = TrimToken(item.substr(0, hyphen));
  const std::string_view last =
      hyphen == std::string_view::npos ? first : TrimToken(item.substr(hyphen + 1));
  if (!IsDigitString(first) || !IsDigitString(last)) return std::nullopt;
  return BoxRange{BoxNumber(first), last.empty() ? kEndOfOpenRange : BoxNumber(last)};
}

}  // namespace

std::vector<VMBEntry> LoadVMBData(CApiDriverSettings& settings) {
  uint32_t count = 0;
  uint32_t size = sizeof(count);
  if (!settings.ReadPrinterData(u"WzVMBCount", &count, &size) || size == 0 || count == 0) return {};

  const std::vector<uint8_t> bytes = ReadEntryBytes(settings, uint64_t{count} * sizeof(VMBEntry));
  std::vector<VMBEntry> entries;
  for (size_t at = 0; at < bytes.size() && entries.size() < count; at += sizeof(VMBEntry)) {
    VMBEntry& entry = entries.emplace_back();
    std::memcpy(&entry, &bytes[at], std::min(bytes.size() - at, offsetof(VMBEntry, chosen)));
  }
  return entries;
}

bool IsVMBSelected(size_t index, const JobSettings& job) {
  const size_t word = index / kEntriesPerMaskWord;
  return word < std::size(job.mailboxMask) &&
         std::bitset<kEntriesPerMaskWord>(job.mailboxMask[word])[index % kEntriesPerMaskWord];
}

void StoreVMBSelection(std::span<const VMBEntry> entries, JobSettings& job) {
  std::ranges::fill(job.mailboxMask, 0);
  job.anyMailboxChosen = 0;
  for (size_t i = 0; i < std::min(entries.size(), kSelectableVMBEntries); ++i) {
    if (!entries[i].chosen) continue;
    job.mailboxMask[i / kEntriesPerMaskWord] |= 1U << i % kEntriesPerMaskWord;
    job.anyMailboxChosen = 1;
  }
}

VMBBoxMask ParseVMBRange(std::string_view list) {
  if (!Contains(list, ",")) list = TrimToken(list);

  VMBBoxMask boxes;
  for (size_t begin = 0; begin < list.size();) {
    const std::string_view item = list.substr(begin, list.find(',', begin) - begin);
    begin += item.size() + 1;

    const std::optional<BoxRange> range = ParseVMBToken(item);
    if (!range) return {};
    if (range->first == 0) continue;
    for (uint32_t box = range->first; box <= std::min(range->last, kLastBox); ++box) {
      boxes.set(box - 1);
    }
  }
  return boxes;
}

std::vector<uint32_t> ChosenMailboxes(CApiDriverCore& core) {
  const std::vector<VMBEntry> entries = LoadVMBData(SettingsOf(core));
  VMBBoxMask mask;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (IsVMBSelected(i, JobOf(core))) mask |= ParseVMBRange(FieldText(entries[i].boxes));
  }

  std::vector<uint32_t> boxes;
  for (uint32_t box = 1; box <= kLastBox; ++box) {
    if (mask[box - 1]) boxes.push_back(box);
  }
  return boxes;
}

}  // namespace voxmod
