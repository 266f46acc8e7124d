/*
 * Checks how JSON job files are read and, above all, the exact wording of errors. A JsonDocument
 * is built from a name and a text, or from a path alone, which reads the file. Nodes reached from
 * its root convert values and report a failure with the file name, the path to the value and the
 * reason. Long or unprintable names must still give a short message on one line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "job/json.h"
#include "support/real_system.h"

namespace voxprint::test {
namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

TEST(Json, NamesThePlaceOfAValueAmongEqualOnes) {
  const JsonDocument document("job.json", R"({"pages": [{"n": 7}, {"n": 7}]})");
  // Both values are 7, so the place must come from where the node stands and not from a search for
  // its value.
  EXPECT_THAT(
      [&] { document.Root().Get("pages").At(1).Get("n").AsBool(); },
      ThrowsMessage<JobError>(StrEq("job.json: pages[1].n: expected true or false, found 7")));
}

TEST(Json, TakesOnlyWholeNumbersThatFitAsIntegers) {
  const auto read = [](const char* text) {
    return JsonDocument("job.json", text).Root().AsInteger<int8_t>();
  };
  EXPECT_EQ(read("-128"), -128);
  EXPECT_EQ(read("1.2e2"), 120);
  EXPECT_EQ(read("-0.0"), 0);
  // The largest of these is 2 to the power of 64 less 1, which would turn into -1 if it were
  // narrowed without a check.
  for (const char* text :
       {"128", "1.5", "1e300", "18446744073709551615", "\"1\"", "true", "null"}) {
    EXPECT_THROW(read(text), JobError) << text;
  }
}

TEST(Json, RefusesAKeyGivenTwiceAndANulInAText) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"b": 1, "a": [{}, []], "b": 2})", "job.json: b: key given twice"},
      {R"({"a": [{"x": 1, "y": {"x": 2}}, {"y": 0, "x": 1, "y": 0}]})",
       "job.json: a[1].y: key given twice"},
      {R"({"a": "one\u0000two"})",
       R"(job.json: a: expected a text without NUL characters, found "one\u0000two")"},
      {R"({"a": [0, "\u0000"]})",
       R"(job.json: a[1]: expected a text without NUL characters, found "\u0000")"},
      {R"({"a": {"b\u0000": 1}})", R"(job.json: a.b\x00: a NUL character in the key)"},
      {R"("\u0000")", R"(job.json: expected a text without NUL characters, found "\u0000")"},
  };
  for (const auto& [text, message] : cases) {
    // Building the document is enough to throw; nobody has to read the wrong value first.
    EXPECT_THAT([&] { JsonDocument("job.json", text); }, ThrowsMessage<JobError>(StrEq(message)))
        << text;
  }
  // The same key in different objects is fine, and so are control characters other than NUL.
  const JsonDocument document("job.json", R"({"b": 1, "a": {"b": 2}, "c": "\u0001"})");
  EXPECT_EQ(document.Root().Get("b").AsInteger<int>(), 1);
}

TEST(Json, ComparesValuesWhereverTheyStand) {
  // 2 and 2.0 are equal. The others differ in a key, a number, the kind of an empty container and
  // the length of a list.
  const JsonDocument document("job.json", R"({"it": {"a": [2, []]}, "same": {"a": [2.0, []]},
      "others": [{"b": [2, []]}, {"a": [3, []]}, {"a": [2, {}]}, {"a": [2]}]})");
  const JsonNode it = document.Root().Get("it");
  const JsonNode others = document.Root().Get("others");
  EXPECT_TRUE(it.HasSameValue(document.Root().Get("same")));
  for (size_t i = 0; i < others.Count(); ++i) EXPECT_FALSE(it.HasSameValue(others.At(i))) << i;
}

TEST(Json, KeepsAnErrorOnOneLineHoweverDeepTheFileNests) {
  // Neither reading nor searching the document may use stack for each of the 200000 levels. The
  // line break in the unknown key has to be shown as \x0a.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  const JsonDocument document("job.json", R"({"a": )" + deep + R"(, "x\ny": 1})");
  EXPECT_THAT([&] { document.Root().AllowKeys({"a"}); },
              ThrowsMessage<JobError>(StrEq(R"(job.json: x\x0ay: unknown key)")));
}

TEST(Json, QuotesALongKeyOrFileNameByItsEnds) {
  std::string name = "first";
  for (int i = 0; i < 500'000; ++i) name += "\u00E9";
  name += "last";
  const JsonDocument document("job.json", R"({")" + name + R"(": 1, "file": ")" + name + R"("})");

  std::string shown = "first";
  // The 48 characters at the start are "first" and 43 more, and the 48 at the end are 44 and
  // "last".
  for (int i = 0; i < 43; ++i) shown += "\u00E9";
  shown += "...";
  for (int i = 0; i < 44; ++i) shown += "\u00E9";
  shown += "last";
  EXPECT_THAT([&] { document.Root().AllowKeys({"file"}); },
              ThrowsMessage<JobError>(StrEq("job.json: " + shown + ": unknown key")));
  try {
    document.Root().Get("file").ReadNamedFile();
    ADD_FAILURE() << "The file was read.";
  } catch (const JobError& error) {
    // Only the beginning is compared, as the reason after it comes from the system.
    EXPECT_THAT(error.what(), StartsWith("job.json: file: " + shown + ": "));
    EXPECT_LT(std::string_view(error.what()).size(), 400u);
  }
}

TEST(Json, QuotesALongJobFileNameByItsEnds) {
  const std::string folder(3000, 'd');
  // "/job.json" has 9 characters, which leaves 39 of the folder name for the last 48.
  const std::string shown = std::string(48, 'd') + "..." + std::string(39, 'd') + "/job.json";
  const JsonDocument document(folder + "/job.json", R"({"colour": 1})");
  EXPECT_THAT([&] { document.Root().AllowKeys({}); },
              ThrowsMessage<JobError>(StrEq(shown + ": colour: unknown key")));
  EXPECT_THAT([&] { JsonDocument(folder + "/job.json", "{"); },
              ThrowsMessage<JobError>(StartsWith(shown + ": not JSON: ")));
}

TEST(Json, SaysWhyAFileCannotBeRead) {
  const voxmod::test::ScratchDirectory folder;
  EXPECT_THAT([&] { JsonDocument(folder.Path() / "none.json"); },
              ThrowsMessage<JobError>(EndsWith("none.json: No such file or directory")));
  EXPECT_THAT([&] { JsonDocument{folder.Path()}; },
              ThrowsMessage<JobError>(EndsWith("Is a directory")));
  EXPECT_THAT([] { JsonDocument("job.json", "{\n\"a\" 1}"); },
              ThrowsMessage<JobError>(StartsWith("job.json: not JSON: parse error at line 2")));
  // The text is valid JSON, but the number is beyond the range of a double. It must still end in a
  // JobError and not in an exception of another type.
  EXPECT_THROW(JsonDocument("job.json", "1e999"), JobError);
}

}  // namespace
}  // namespace voxprint::test
