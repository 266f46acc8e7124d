// For tests that play page events: kinds of pages and jobs, and a job's outline.
#pragma once

#include <gmock/gmock.h>

#include <bit>
#include <string>
#include <vector>

#include "support/test_job.h"

namespace voxmod::test {

inline constexpr char kUel[] = "\x1B%-12345X";

enum PageFlag : uint32_t {
  kInsert = 0x1,
  kCover = 0x4,
  kLastEntry = 0x10,
  kSecondPass = 0x20,
  kEmptyBack = 0x40,
  kSmartMark = 0x100,
  kReversedMark = 0x200,
  kUncounted = 0x400,
  kFrontSide = 0x1000,
  kIndexTab = 0x2000,
  kNeverBlank = 0x4000,
};

inline PageDescriptor Page(uint32_t flags, uint32_t sequence = 0) {
  return std::bit_cast<PageDescriptor>(uint64_t{flags} << 32 | sequence);
}

template <typename Code>
SheetChoice Chosen(Code code) {
  return {1, static_cast<uint16_t>(code)};
}

inline void SetModel(MdBase& model, uint32_t modelClass, uint16_t code) {
  model.modelClass = modelClass;
  model.hasLongModelCode = true;
  model.longModelCode = code;
}

inline void AskDuplex(FakeSettings& settings) {
  settings.model.duplexUnit = true;
  settings.job.duplex.enabled = settings.job.duplex.automatic = true;
  settings.job.binding = DuplexMode::LongEdge;
}

inline void AskSmartDuplex(FakeSettings& settings) {
  AskDuplex(settings);
  settings.device.smartDuplex = true;
}

inline void AskTwoPasses(FakeSettings& settings) {
  settings.model.manualDuplex = true;
  settings.job.duplex.manual = true;
}

inline void AskToSkipBlankPages(FakeSettings& settings) {
  settings.job.skipBlankMode = 1;
  settings.device.skipBlankPages = true;
}

// The simplest call that leaves a mark on the page.
inline uint32_t Draw(CApiPDL& pdl) {
  static constexpr uint8_t kData[] = {'x'};
  PassThroughRecord record{};
  record.length = 1;
  record.data = kData;
  return pdl.EmitPassThrough(0, &record);
}

// An entry for each side, such as "Bond@103 duplex front x0": its media type and source, how it is
// bound, and its copies unless they are 1. Between two sessions stands "|".
inline std::vector<std::string> SidesOf(const Stream& job) {
  std::vector<std::string> sides;
  for (const StreamOperator& op : job.operators) {
    if (op.name == "BeginSession" && op.offset != job.operators[0].offset) sides.emplace_back("|");
    if (op.name == "BeginPage") {
      sides.push_back((op.Has("MediaType") ? op.String("MediaType") : "") + '@' +
                      std::to_string(op.Integer("MediaSource")) +
                      (op.Has("DuplexPageMode") ? " duplex" : "") +
                      (op.Has("DuplexPageSide") ? " front" : ""));
    }
    if (op.name == "EndPage" && op.Integer("PageCopies") != 1) {
      sides.back() += " x" + std::to_string(op.Integer("PageCopies"));
    }
  }
  return sides;
}

// Prints empty pages with these flags, and ends the job.
inline std::vector<std::string> PrintSides(TestJob& job, const std::vector<uint32_t>& pages) {
  for (const uint32_t flags : pages) job.PrintPage(Page(flags));
  return SidesOf(job.Finish());
}

inline std::vector<std::string> CommentsOf(const Stream& job) {
  std::vector<std::string> comments;
  for (const StreamOperator& op : job.All("Comment")) comments.push_back(op.String("CommentData"));
  return comments;
}

}  // namespace voxmod::test
