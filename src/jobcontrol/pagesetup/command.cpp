/*
 * Builds the text of printer commands and passes it to the job stream. Parameters turn their
 * values into text when they are made, and Command only joins those texts, so quoting and rounding
 * are settled before it runs. WriteCommands is the gate to the stream: it drops the text unless
 * CPDLInit::IsVortapine holds.
 */
#include "jobcontrol/pagesetup/command.h"

#include <bitset>

#include "common/records.h"
#include "common/text.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {

Parameter Parameter::Real(double number, int decimals) {
  return Parameter(FixedPoint(number, decimals));
}

Parameter Parameter::Quoted(std::string_view text, TextRule rule) {
  return Parameter('"' + SafeText(text, rule) + '"');
}

std::string Command(std::string_view keyword, std::initializer_list<Parameter> parameters) {
  std::string command(keyword);
  std::string_view separator;
  for (const Parameter& parameter : parameters) {
    // The first exchange yields an empty separator and leaves a comma for the later ones, so 1 and
    // 2 become "1,2" without a leading comma.
    command += std::exchange(separator, ",");
    command += parameter.Text();
  }
  return command + ';';
}

std::string FormatBitList(uint16_t mask) {
  // Bit 15 is cut off here: 0x8005 gives "1,3;". A mask of 0 gives just ";".
  const std::bitset<15> bits(mask);
  std::string list;
  for (size_t bit = 0; bit < bits.size(); ++bit) {
    if (bits[bit]) list += (list.empty() ? "" : ",") + std::to_string(bit + 1);
  }
  return list + ';';
}

std::string CommentBlock(std::string_view subject, std::string_view word) {
  return "!R! CMNT " + std::string(subject) + '=' + std::string(word) + "; EXIT;";
}

void WriteCommands(CApiDriverCore& core, std::string_view commands) {
  if (CPDLInit::IsVortapine(core)) WriteText(core, commands);
}

}  // namespace voxmod
