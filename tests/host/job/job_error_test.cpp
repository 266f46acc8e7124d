/*
 * Checks that Excerpt shortens a long text to its first and last 48 characters with three dots
 * between, 99 in all, and never cuts inside a UTF-8 character.
 */
#include "job/job_error.h"

#include <gtest/gtest.h>

#include <string>

namespace voxprint::test {
namespace {

std::string Repeated(std::string_view text, size_t count) {
  std::string repeated;
  for (size_t i = 0; i < count; ++i) repeated += text;
  return repeated;
}

TEST(Excerpt, KeepsUpTo99CharactersAndCutsALongerTextBetweenCharacters) {
  const std::string e = "\u00E9";
  const std::string printer = "\U0001F5A8";
  const std::pair<std::string, std::string> cases[] = {
      {Repeated("a", 99), Repeated("a", 99)},
      {Repeated("a", 100), Repeated("a", 48) + "..." + Repeated("a", 48)},
      {Repeated(e, 99), Repeated(e, 99)},
      {"a" + Repeated(printer, 99), "a" + Repeated(printer, 47) + "..." + Repeated(printer, 48)},
      // Each byte that is not UTF-8 counts as a character.
      {Repeated("\x80", 10'000'000), Repeated("\x80", 48) + "..." + Repeated("\x80", 48)},
      {Repeated("\xE9", 99), Repeated("\xE9", 99)},
      {Repeated(e + "\xE9", 50), Repeated(e + "\xE9", 24) + "..." + Repeated(e + "\xE9", 24)},
  };
  for (const auto& [text, shown] : cases) {
    // The failure message is limited because one of the texts has ten million bytes.
    EXPECT_EQ(Excerpt(text), shown) << text.substr(0, 300);
  }
}

}  // namespace
}  // namespace voxprint::test
