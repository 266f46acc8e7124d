// The PJL lines that store a job in a user box of the printer. The password is never traced.
//
// The box is either chosen in the job's settings, or the user was prompted for it and its number
// and password were handed over as stored values. For what the desktop prints, and for
// spreadsheets, a chosen box is also kept in stored values, which go before the job's settings.
#include <span>
#include <string>
#include <vector>

#include "common/byte_order.h"
#include "common/records.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

constexpr size_t kNumberDigits = 4;
constexpr size_t kMaxPasswordSize = 16;

struct Box {
  uint16_t number = 0;
  std::string password;
};

struct BoxValueNames {
  const char16_t* number;
  const char16_t* password;
};

// The user's values.
constexpr BoxValueNames kPromptedBox = {u"VqBoxNumber", u"VqBoxPassword"};
constexpr BoxValueNames kChosenBox = {u"CustomBoxNum", u"CustomBoxPass"};
// The printer's values, in the core's spreadsheet mode and outside it.
constexpr BoxValueNames kSpreadsheetBox = {u"ExcelCustomBoxNumber", u"ExcelCustomBoxPassword"};
constexpr BoxValueNames kSharedBox = {u"CustomBoxNumber", u"CustomBoxPassword"};

// A value that is absent leaves its half of the box as it is.
Box WithStoredValues(Box box, std::span<const uint8_t> number, std::span<const uint8_t> password) {
  if (!number.empty()) box.number = ByteView(number).LittleEndian<uint16_t>(0).value_or(number[0]);
  if (!password.empty()) box.password = StoredText(password);
  return box;
}

Box UserStoredBox(const CPDLInit& init, CApiDriverCore& core, const BoxValueNames& names) {
  return WithStoredValues({}, init.GetJobAccountID(core, CopyWideToNarrow(names.number)),
                          init.GetJobAccountID(core, CopyWideToNarrow(names.password)));
}

Box TakePromptedBox(const CPDLInit& init, CApiDriverCore& core) {
  Box box = UserStoredBox(init, core, kPromptedBox);
  if (DeviceOf(core).family != Family::Alternative) {
    SettingsOf(core).DeleteUserValue(kPromptedBox.number);
    SettingsOf(core).DeleteUserValue(kPromptedBox.password);
  }
  return box;
}

Box SpreadsheetBox(CApiDriverSettings& settings, const Box& jobBox) {
  const BoxValueNames& names = settings.IsSpreadsheetBoxMode() ? kSpreadsheetBox : kSharedBox;
  const ValueReader read = settings.UsePrinterData() && !settings.IsUserContext()
                               ? &CApiDriverSettings::ReadPrinterData
                               : &CApiDriverSettings::GetPrinterValue;
  return WithStoredValues(jobBox, ReadStoredValue(settings, read, names.number),
                          ReadStoredValue(settings, read, names.password));
}

// The first of these also finds ".xlsx".
bool IsSpreadsheet(std::u16string_view document) {
  return Contains(document, u".xls") || Contains(document, u".csv");
}

bool IsDesktopHost() {
  return IsHostProcess(u"explorer.exe");
}

Box TakeBox(const CPDLInit& init, CApiDriverCore& core) {
  const UserBox& chosen = JobOf(core).userBox;
  Box box = {chosen.number, std::string(FieldText(chosen.password))};
  if (chosen.kind != BoxKind::Specific) {
    box = TakePromptedBox(init, core);
  } else if (IsSpreadsheet(DocumentNameOf(core))) {
    box = SpreadsheetBox(SettingsOf(core), box);
  } else if (chosen.number == 0 || IsDesktopHost()) {
    box = UserStoredBox(init, core, kChosenBox);
  } else {
    return box;
  }
  // Only now: the name says in which printer's key both values are found.
  CPDLInit::DiscardHandedOverPrinterName();
  return box;
}

}  // namespace

void CPDLInit::SendPJL_SETUSERBOX(CApiDriverCore& core) const {
  if (!DeviceOf(core).firstStorage || !JobOf(core).hold.IsUserBox()) return;
  const Box box = TakeBox(*this, core);
  PjlWriter pjl(core);
  pjl.Set("HOLD", "ZUSERBOX", LineEnd::CrLf);
  pjl.SetQuoted("ZUSERBOXID", ZeroPadded(box.number, kNumberDigits));
  pjl.SetQuoted("ZUSERBOXPASSWORD", box.password.substr(0, kMaxPasswordSize),
                TextRule::EscapedCode);
}

}  // namespace voxmod
