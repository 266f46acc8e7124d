#include "jobcontrol/core/time_stamp.h"

#include <algorithm>

#include "common/records.h"
#include "common/table.h"
#include "jobcontrol/core/strings.h"
#include "platform/platform.h"

namespace voxmod {
namespace {

constexpr Language kDayFirstLanguages[] = {Language::German, Language::Spanish,
                                           Language::French, Language::Italian,
                                           Language::Dutch,  Language::Portuguese};

constexpr size_t kDefaultNameLimit = 15;
// With its suffix, a name never has more bytes than this.
constexpr size_t kMaxJobNameSize = 258;
// A name of this many bytes or more is left as it is.
constexpr size_t kSizeWithoutSuffix = 256;

std::string DateText(const SystemTime& time, Language language) {
  const std::string year = ZeroPadded(time.wYear % 100, 2);
  const std::string month = ZeroPadded(time.wMonth, 2);
  const std::string day = ZeroPadded(time.wDay, 2);
  if (IsOneOf(language, kDayFirstLanguages)) return day + month + year;
  return language == Language::Japanese ? year + month + day : month + day + year;
}

}  // namespace

SystemTime SubmissionTime(CApiDriverCore& core) {
  const Platform& platform = GetPlatform();
  const JobInfo* info = core.GetJobInfo();
  if (info == nullptr) return platform.LocalTime();
  return platform.ToLocalTime(info->submitted).value_or(info->submitted);
}

std::string TimeStamp(CApiDriverCore& core, JobNameFormat format) {
  const SystemTime now = GetPlatform().LocalTime();
  const Language language = LanguageOf(UiLanguageCode(SettingsOf(core)));
  const char separator =
      format == JobNameFormat::Underscores || IsOneOf(language, kDayFirstLanguages) ? '_' : ' ';
  return separator + DateText(now, language) + separator + ZeroPadded(now.wHour, 2) +
         ZeroPadded(now.wMinute, 2) + ZeroPadded(now.wSecond, 2) + ZeroPadded(now.wMilliseconds, 3);
}

size_t JobNameLimit(CApiDriverCore& core) {
  const size_t limit = ModelOf(core).wJobNameSize;
  return limit == 0 ? kDefaultNameLimit : std::min(limit, kMaxJobNameSize - kSuffixSize - 1);
}

std::string WithSuffix(std::string_view name, std::string_view suffix, size_t limit) {
  if (name.size() >= kSizeWithoutSuffix) return std::string(name);
  const bool endsAtLimit = name.size() > limit + 1 && CutText(name, limit).size() == limit;
  return std::string(CutText(name, endsAtLimit ? limit : limit + 1)).append(suffix);
}

}  // namespace voxmod
