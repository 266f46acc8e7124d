#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>

#include "core/core.h"
#include "job/job_player.h"

namespace voxprint::test {
namespace {

class NoSink : public ByteSink {
 public:
  bool Write(std::span<const uint8_t>) noexcept override { return true; }
  void Check() const override {}
};

// Which of its records the core answers with, by the job file's keys.
std::string RecordsOf(const std::string& job) {
  const JsonDocument document("job.json", R"({"pages": [], )" + job + "}");
  NoSink sink;
  Core core(sink);
  ReadSetup(document.Root(), core);
  Settings& settings = core.settings;
  const std::pair<const char*, bool> records[] = {
      {"model", settings.GetModelRecord() != nullptr},
      {"modelData", settings.GetModelData(ModelItem::Base, 0) != nullptr},
      {"job", settings.GetJobSettings() != nullptr},
      {"jobRecord", settings.GetSettingsRecord(RecordId::Job, 0) != nullptr},
      {"device", settings.GetDeviceSettings() != nullptr},
      {"output", settings.GetOutputSettings() != nullptr},
      {"systemInfo", settings.GetSystemInfo() != nullptr},
  };
  std::string present;
  for (const auto& [name, has] : records) {
    if (has) (present += present.empty() ? "" : " ") += name;
  }
  return present;
}

TEST(Setup, ARecordGivenAsNullIsOneThatTheCoreLacks) {
  EXPECT_EQ(RecordsOf(R"("model": {}, "job": {})"),
            "model modelData job jobRecord device output systemInfo");
  EXPECT_EQ(RecordsOf(R"("model": null)"), "job jobRecord device output systemInfo");
  EXPECT_EQ(RecordsOf(R"("job": null)"), "model modelData device output systemInfo");
  EXPECT_EQ(RecordsOf(R"("device": null, "output": null, "systemInfo": null)"),
            "model modelData job jobRecord");
}

}  // namespace
}  // namespace voxprint::test
