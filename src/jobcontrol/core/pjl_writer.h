// The forms of a PJL line, and the only door through which outside text enters one.
//
//   @PJL SET ZGLOSS=HIGH <CR><LF>        a setting
//   @PJL SET USERNAME="anna"<CR><LF>     a quoted setting
//   @PJL JOB NAME="Report"<CR><LF>       any other command, with a value of either kind
//
// Document names, user names and stored values are written by others, and a line end in one would
// let its author add commands to the job. So no control byte of a value ever reaches a line, and no
// double quote ends a quoted value early. A line is written whole or not at all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace voxmod {

class CApiDriverCore;

// The printers are used to a different end for different lines.
enum class LineEnd { BlankCrLf, CrLf, Lf };

// What becomes of a text that cannot stand in a line as it is.
enum class TextRule {
  // It is sent empty.
  Name,
  // It loses its control bytes and double quotes. An empty code would leave the job unprotected.
  Code,
  // It loses its control bytes; double quotes and backslashes get a backslash in front.
  EscapedCode,
  // It loses only its control bytes, for a receiver that reads up to the line's last double quote.
  VerbatimCode,
};

// False when the text holds a control byte or a double quote.
bool ValidatePJLString(std::string_view text);

// Puts a backslash before each double quote and each backslash, whatever the code page.
void AppendEscaped(std::string_view text, std::string& result);

// For a text that becomes a part of a value, or of a string in the command language.
std::string SafeText(std::string_view text, TextRule rule = TextRule::Name);

class PjlWriter {
 public:
  explicit PjlWriter(CApiDriverCore& core) : m_Core(core) {}

  void Set(std::string_view variable, std::string_view value, LineEnd end = LineEnd::BlankCrLf,
           TextRule rule = TextRule::Name);
  void SetNumber(std::string_view variable, int64_t value, LineEnd end = LineEnd::BlankCrLf);
  void SetOnOff(std::string_view variable, bool on, LineEnd end = LineEnd::BlankCrLf);
  void SetQuoted(std::string_view variable, std::string_view text, TextRule rule = TextRule::Name);

  // `command` is all that stands between "@PJL " and the equals sign.
  void Command(std::string_view command, std::string_view value);
  void QuotedCommand(std::string_view command, std::string_view text);
  void Comment(std::string_view text) { QuotedCommand("COMMENT", text); }

 private:
  CApiDriverCore& m_Core;
};

}  // namespace voxmod
