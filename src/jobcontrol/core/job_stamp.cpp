#include "jobcontrol/core/job_stamp.h"

#include "common/records.h"
#include "jobcontrol/core/names.h"
#include "jobcontrol/core/strings.h"
#include "jobcontrol/core/time_stamp.h"

namespace voxmod {
namespace {

constexpr const char16_t* kJobNumberValue = u"WzJobNumber";
constexpr uint32_t kLastJobNumber = 999;

constexpr size_t kLongestUncutName = 63;
constexpr size_t kCutNameSize = 62;

uint32_t Wrapped(uint32_t jobNumber) {
  return jobNumber > kLastJobNumber ? 1 : jobNumber;
}

uint32_t GetJobNumber(CApiDriverCore& core) {
  uint32_t number = 0;
  return SettingsOf(core).GetNamedValue(kJobNumberValue, &number) ? number : 0;
}

bool SetJobNumber(uint32_t number, CApiDriverCore& core) {
  return SettingsOf(core).SetNamedValue(kJobNumberValue, Wrapped(number));
}

// 0 when the counter cannot be advanced.
uint32_t NextJobNumber(CApiDriverCore& core) {
  const uint32_t number = GetJobNumber(core) + 1;
  return SetJobNumber(number, core) ? number : 0;
}

std::string TimeOfDay(const SystemTime& time) {
  const bool exists = time.wHour < 24 && time.wMinute < 60 && time.wSecond < 60;
  if (!exists) return "999999";
  return ZeroPadded(time.wHour, 2) + ZeroPadded(time.wMinute, 2) + ZeroPadded(time.wSecond, 2);
}

}  // namespace

std::string AppendJobStamp(std::string_view name, CApiDriverCore& core, bool bump) {
  if (name.empty()) return std::string(kUnknownName);
  if (name.size() > kLongestUncutName) name = CutText(name, kCutNameSize);

  const SystemTime time = SubmissionTime(core);
  const uint32_t number = Wrapped(bump ? NextJobNumber(core) : GetJobNumber(core));
  return std::string(name) + '-' + TimeOfDay(time) + '-' + ZeroPadded(time.wYear % 100, 2) +
         ZeroPadded(time.wMonth, 2) + ZeroPadded(time.wDay, 2) + '-' + ZeroPadded(number, 3);
}

}  // namespace voxmod
