#include "jobcontrol/core/mailboxes.h"

#include <gmock/gmock.h>

#include "common/text.h"
#include "support/recording_core.h"

namespace voxmod::test {
namespace {

using Boxes = std::vector<uint32_t>;

// The stored form of entries that are all named "N".
Bytes Entries(const std::vector<std::string>& lists) {
  Bytes bytes(lists.size() * 98);
  for (size_t i = 0; i < lists.size(); ++i) {
    bytes[i * 98] = 'N';
    std::ranges::copy(lists[i], &bytes[i * 98 + 64]);
  }
  return bytes;
}

class Mailboxes : public testing::Test {
 protected:
  Mailboxes() { std::ranges::fill(core.settings.job.mailboxMask, UINT32_MAX); }

  void Store(uint32_t count, Bytes data) {
    values[u"WzVMBCount"] = DwordValue(count);
    values[u"WzVMBData"] = std::move(data);
  }

  RecordingCore core;
  ValueStore& values = core.settings.printerData;
};

TEST_F(Mailboxes, AreNamedByNumbersAndRanges) {
  const std::pair<std::string, Boxes> cases[] = {
      {"1-3,5", {1, 2, 3, 5}},
      {"253-", {253, 254, 255}},
      {"255-256", {255, 256}},
      {" 4", {4}},
      {"4 9", {4}},
      {"1 - 3", {1}},
      {"1 - 3, 7 x", {1, 2, 3, 7}},
      {"2,,4,", {2, 4}},
      {"0-5,5-3, -2,9", {9}},
      {"", {}},
      {"1,x,3", {}},
      {"1,2-3-4", {}},
      {"1,-3", {}},
      {"1,\t2", {}},
      {"257,4294967297,3", {3}},
      {"255-99999999999999999999999", {255, 256}},
  };
  for (const auto& [list, boxes] : cases) {
    Store(1, Entries({list}));
    EXPECT_EQ(ChosenMailboxes(core), boxes) << list;
  }
}

TEST_F(Mailboxes, AreThoseOfAllChosenEntriesAmongTheFirst256) {
  std::vector<std::string> lists(300, "9");
  lists[1] = "2-4";
  lists[255] = "1-2";
  Store(300, Entries(lists));
  std::ranges::fill(core.settings.job.mailboxMask, 0);
  core.settings.job.mailboxMask[0] = 1u << 1;
  core.settings.job.mailboxMask[7] = 1u << 31;
  EXPECT_EQ(ChosenMailboxes(core), (Boxes{1, 2, 3, 4}));
}

TEST_F(Mailboxes, ContinueInTheSecondValueEvenWithinAnEntry) {
  const Bytes all = Entries({"1", "25"});
  Store(2, Bytes(all.begin(), all.begin() + 163));
  values[u"WzVMBData2"] = Bytes(all.begin() + 163, all.end());
  EXPECT_EQ(ChosenMailboxes(core), (Boxes{1, 25}));
}

TEST_F(Mailboxes, AreNoMoreThanBothTheCountAndTheDataHold) {
  values[u"WzVMBData2"] = Entries({"7"});
  Store(1, Entries({"1", "2"}));
  EXPECT_EQ(ChosenMailboxes(core), Boxes{1});

  // Times 98, the first of these wraps to 10 in 32 bits.
  for (const uint32_t count : {43826197u, UINT32_MAX}) {
    Store(count, Entries({"1"}));
    EXPECT_EQ(LoadVMBData(core.settings).size(), 2u);
  }
  Store(0, Entries({"1"}));
  EXPECT_TRUE(LoadVMBData(core.settings).empty());
  Store(1, {});
  EXPECT_TRUE(LoadVMBData(core.settings).empty());
}

TEST_F(Mailboxes, KeepUnterminatedTextsWithinTheirFields) {
  Store(2, Bytes(98 + 65, '1'));
  const std::vector<VMBEntry> entries = LoadVMBData(core.settings);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(FieldText(entries[0].name), std::u16string(32, u'\u3131'));
  EXPECT_EQ(entries[0].chosen, 0);
  EXPECT_EQ(FieldText(entries[1].boxes), "1");
  EXPECT_EQ(ChosenMailboxes(core), Boxes{1});
}

}  // namespace
}  // namespace voxmod::test
