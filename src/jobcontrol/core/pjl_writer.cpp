#include "jobcontrol/core/pjl_writer.h"

#include <algorithm>
#include <initializer_list>

#include "common/records.h"
#include "common/table.h"
#include "jobcontrol/core/strings.h"

namespace voxmod {
namespace {

constexpr CodeName<LineEnd> kLineEnds[] = {
    {LineEnd::BlankCrLf, " \r\n"}, {LineEnd::CrLf, "\r\n"}, {LineEnd::Lf, "\n"}};

bool IsControlOrQuote(char c) {
  return IsControlByte(c) || c == '"';
}

void WriteLine(CApiDriverCore& core, std::initializer_list<std::string_view> pieces, LineEnd end) {
  std::string line = "@PJL ";
  for (const std::string_view piece : pieces) line += piece;
  line += NameOf(kLineEnds, end);
  WriteText(core, line);
}

}  // namespace

bool ValidatePJLString(std::string_view text) {
  return std::ranges::none_of(text, IsControlOrQuote);
}

void AppendEscaped(std::string_view text, std::string& result) {
  for (const char c : text) {
    if (c == '"' || c == '\\') result += '\\';
    result += c;
  }
}

std::string SafeText(std::string_view text, TextRule rule) {
  if (rule == TextRule::Name) return std::string(ValidatePJLString(text) ? text : "");

  std::string code;
  if (rule == TextRule::EscapedCode) {
    AppendEscaped(text, code);
  } else {
    code = text;
  }
  std::erase_if(code, rule == TextRule::Code ? IsControlOrQuote : IsControlByte);
  return code;
}

void PjlWriter::Set(std::string_view variable, std::string_view value, LineEnd end, TextRule rule) {
  WriteLine(m_Core, {"SET ", variable, "=", SafeText(value, rule)}, end);
}

void PjlWriter::SetNumber(std::string_view variable, int64_t value, LineEnd end) {
  Set(variable, std::to_string(value), end);
}

void PjlWriter::SetOnOff(std::string_view variable, bool on, LineEnd end) {
  Set(variable, on ? "ON" : "OFF", end);
}

void PjlWriter::SetQuoted(std::string_view variable, std::string_view text, TextRule rule) {
  WriteLine(m_Core, {"SET ", variable, "=\"", SafeText(text, rule), "\""}, LineEnd::CrLf);
}

void PjlWriter::Command(std::string_view command, std::string_view value) {
  WriteLine(m_Core, {command, "=", SafeText(value)}, LineEnd::BlankCrLf);
}

void PjlWriter::QuotedCommand(std::string_view command, std::string_view text) {
  WriteLine(m_Core, {command, "=\"", SafeText(text), "\""}, LineEnd::CrLf);
}

}  // namespace voxmod
