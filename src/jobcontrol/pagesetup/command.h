// The form of a command in VORTAPINE, the printer's own command language.
//
//   !R!JOBT;STAK1;SIR2;EXIT;
//
// A block opens with "!R!" and closes with "EXIT;". A command is a keyword, parameters with commas
// between them, and a semicolon. Nothing separates commands, not even a line end.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "jobcontrol/core/pjl_writer.h"

namespace voxmod {

class CApiDriverCore;

class Parameter {
 public:
  template <std::integral Number>
  Parameter(Number number) : m_Text(std::to_string(number)) {}

  // With `decimals` digits after the point.
  static Parameter Real(double number, int decimals = 6);
  // Between double quotes. The only way for outside text into a command.
  static Parameter Quoted(std::string_view text, TextRule rule = TextRule::Name);
  // A word of the language itself.
  static Parameter Word(std::string_view word) { return Parameter(std::string(word)); }

  const std::string& Text() const { return m_Text; }

 private:
  explicit Parameter(std::string text) : m_Text(std::move(text)) {}

  std::string m_Text;
};

// Some keywords are followed by a blank, which is then a part of `keyword`.
std::string Command(std::string_view keyword, std::initializer_list<Parameter> parameters);

// The last parameters of a command: the numbers of the set bits, from 1 for bit 0 to 15 for bit 14.
std::string FormatBitList(uint16_t mask);

// A block of its own that only tells the printer something: "!R! CMNT Paper=A4; EXIT;".
std::string CommentBlock(std::string_view subject, std::string_view word);

// Writes whole commands, or nothing while the command language is off.
void WriteCommands(CApiDriverCore& core, std::string_view commands);

inline void WriteCommand(CApiDriverCore& core, std::string_view keyword,
                         std::initializer_list<Parameter> parameters) {
  WriteCommands(core, Command(keyword, parameters));
}

}  // namespace voxmod
