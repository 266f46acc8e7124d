// A job file can set every field of the records that it fills. The reader's own lists name the
// fields; aggregate initialisation, which skips only the unnamed bit-fields, tells which bits of a
// record belong to a field without a list. A field that the lists forget leaves bits unreached.

#include "job/record_fields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>

namespace voxprint::test {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Converts to a value of any type with all its bits set, and to a record whose named fields are.
struct AllOnes {
  template <class Value>
  operator Value() const;
};

template <size_t>
using Initializer = AllOnes;

template <class Record, size_t... I>
constexpr bool TakesInitializers(std::index_sequence<I...>) {
  return requires {
    Record{Initializer<I>{}...};
  };
}

// Each element of an array takes an initializer of its own, as does each other named field.
template <class Record, size_t Fewest = 0, size_t TooMany = 8192>
constexpr size_t InitializerCount() {
  static_assert(!TakesInitializers<Record>(std::make_index_sequence<TooMany>()));
  constexpr size_t kMiddle = (Fewest + TooMany) / 2;
  if constexpr (kMiddle == Fewest) {
    return Fewest;
  } else if constexpr (TakesInitializers<Record>(std::make_index_sequence<kMiddle>())) {
    return InitializerCount<Record, kMiddle, TooMany>();
  } else {
    return InitializerCount<Record, Fewest, kMiddle>();
  }
}

template <class Record, size_t... I>
void SetNamedBits(void* storage, std::index_sequence<I...>) {
  ::new (storage) Record{Initializer<I>{}...};
}

// The bits of a record, byte by byte.
template <class Record>
using Bits = std::array<uint8_t, sizeof(Record)>;

// The bits that belong to the record's named fields.
template <class Record>
Bits<Record> NamedBits() {
  alignas(Record) Bits<Record> bits{};
  SetNamedBits<Record>(bits.data(), std::make_index_sequence<InitializerCount<Record>()>());
  return bits;
}

template <class Value>
AllOnes::operator Value() const {
  if constexpr (std::is_class_v<Value>) {
    return std::bit_cast<Value>(NamedBits<Value>());
  } else {
    Bits<Value> bits;
    bits.fill(0xFF);
    return std::bit_cast<Value>(bits);
  }
}

// The object of a job file that sets the single value at `path` to `value`. Before it in a list
// stand {} for a record, [] for a list and `filler` for a single value, which a cleared record
// already holds.
std::string Setting(std::string_view path, std::string_view value, std::string_view filler) {
  if (path.empty()) return std::string(value);
  if (path.front() == '.') path.remove_prefix(1);
  if (path.front() != '[') {
    const size_t end = std::min(path.find_first_of(".["), path.size());
    return "{\"" + std::string(path.substr(0, end)) +
           "\": " + Setting(path.substr(end), value, filler) + "}";
  }
  const size_t end = path.find(']');
  const std::string_view rest = path.substr(end + 1);
  const std::string_view before = rest.empty() ? filler : rest.front() == '.' ? "{}" : "[]";
  std::string list = "[";
  for (size_t i = std::stoul(std::string(path.substr(1, end - 1))); i > 0; --i) {
    (list += before) += ", ";
  }
  return list + Setting(rest, value, filler) + "]";
}

// The bits of a record that are set to `background` and then read from `text`, which differ.
template <class Record>
Bits<Record> ChangedBits(const std::string& text, uint8_t background) {
  Record record;
  std::memset(&record, background, sizeof(Record));
  const JsonDocument document("job.json", text);
  ReadFields(document.Root(), record);
  Bits<Record> bits;
  std::memcpy(bits.data(), &record, sizeof(Record));
  for (uint8_t& byte : bits) byte ^= background;
  return bits;
}

// Sets the single value at `path` to a number, or else to a text, in a record whose bits are all
// clear and in one whose bits are all set: between them the changes show every bit of the field.
template <class Record>
void AddReachedBits(const std::string& path, Bits<Record>& reached) {
  constexpr std::pair<std::string_view, std::string_view> kSamples[] = {{"1", "0"},
                                                                        {"\"x\"", "\"\""}};
  std::string reason;
  for (const auto& [value, filler] : kSamples) {
    const std::string text = Setting(path, value, filler);
    try {
      const Bits<Record> changed = ChangedBits<Record>(text, 0);
      EXPECT_TRUE(std::ranges::any_of(changed, std::identity()))
          << path << " leaves the record as it was";
      const Bits<Record> cleared = ChangedBits<Record>(text, 0xFF);
      for (size_t i = 0; i < reached.size(); ++i) reached[i] |= changed[i] | cleared[i];
      return;
    } catch (const JobError& error) {
      reason += error.what() + std::string("; ");
    }
  }
  ADD_FAILURE() << path << " cannot be set: " << reason;
}

// The ranges of bytes, such as "204-211", in which bits that belong to a field are not reached.
template <class Record>
std::vector<std::string> UnreachedBytes() {
  Bits<Record> reached{};
  for (const std::string& path : FieldPaths<Record>()) AddReachedBits<Record>(path, reached);
  const Bits<Record> named = NamedBits<Record>();
  std::vector<std::string> ranges;
  for (size_t first = 0; first < named.size(); ++first) {
    if (named[first] == reached[first]) continue;
    size_t last = first;
    while (last + 1 < named.size() && named[last + 1] != reached[last + 1]) ++last;
    ranges.push_back(std::to_string(first) + "-" + std::to_string(last));
    first = last;
  }
  return ranges;
}

TEST(RecordFields, AJobFileReachesEveryNamedBitOfEachRecord) {
  const std::vector<std::string> none;
  EXPECT_EQ(UnreachedBytes<voxmod::DevMode>(), none) << "DevMode";
  EXPECT_EQ(UnreachedBytes<voxmod::MdBase>(), none) << "MdBase";
  EXPECT_EQ(UnreachedBytes<voxmod::DeviceSettings>(), none) << "DeviceSettings";
  EXPECT_EQ(UnreachedBytes<voxmod::OutputSettings>(), none) << "OutputSettings";
  EXPECT_EQ(UnreachedBytes<voxmod::JobSettings>(), none) << "JobSettings";
  EXPECT_EQ(UnreachedBytes<voxmod::SystemInfo>(), none) << "SystemInfo";
  EXPECT_EQ(UnreachedBytes<voxmod::PageDescriptor>(), none) << "PageDescriptor";
  EXPECT_EQ(UnreachedBytes<voxmod::PageState>(), none) << "PageState";
}

TEST(RecordFields, AFractionKeepsTheSignOfZero) {
  const JsonDocument document("job.json", R"({"indexTabs": {"extension": -0.0},
      "colorAdjustment": {"hues": [0.0, -0e5], "lightness": -0.0, "contrast": 0}})");
  voxmod::JobSettings job{};
  ReadFields(document.Root(), job);
  EXPECT_TRUE(std::signbit(job.indexTabs.extension));
  EXPECT_TRUE(std::signbit(job.colorAdjustment.hues[1]));
  EXPECT_TRUE(std::signbit(job.colorAdjustment.lightness));
  EXPECT_FALSE(std::signbit(job.colorAdjustment.hues[0]));
  EXPECT_FALSE(std::signbit(job.colorAdjustment.contrast));
}

// The module reads a text to the end of its field when it has no terminator.
TEST(RecordFields, ATextMayFillItsFieldAndNoMore) {
  const auto read = [](const std::string& text) {
    voxmod::DeviceSettings device{};
    ReadFields(JsonDocument("job.json", text).Root(), device);
    return device;
  };
  const std::string narrow = "0123456789\u00e9\u00e9\u00e9";
  EXPECT_EQ(std::string_view(read(R"({"accountCode": ")" + narrow + "\"}").accountCode, 16),
            narrow);
  EXPECT_THAT(
      [&] { read(R"({"accountCode": ")" + narrow + "x\"}"); },
      ThrowsMessage<JobError>(StrEq("job.json: accountCode: longer than the 16 bytes that fit")));

  const std::string wide = std::string(258, 'w') + "\U0001F600";
  EXPECT_EQ(read(R"({"wideUserName": ")" + wide + "\"}").wideUserName[259], u'\xDE00');
  EXPECT_THAT([&] { read(R"({"wideUserName": "x)" + wide + "\"}"); },
              ThrowsMessage<JobError>(
                  StrEq("job.json: wideUserName: longer than the 260 UTF-16 units that fit")));
}

}  // namespace
}  // namespace voxprint::test
