// The commands of the command language that take at most one decision.
#include "common/records.h"
#include "common/table.h"
#include "jobcontrol/pagesetup/command.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

// The colour models of this class have no image refinement.
constexpr uint32_t kUnrefinedColorClass = 1;

constexpr CodeName<uint16_t> kBookletCommands[] = {{0, "BKLT1;"}, {1, "BKLT2;"}};

float ConvertMmToInch(float millimetres) {
  constexpr float kMillimetresPerInch = 25.4F;
  return millimetres / kMillimetresPerInch;
}

uint16_t SheetsPerStapledSet(CApiDriverCore& core) {
  const JobSettings& job = JobOf(core);
  if (job.staple.position == StaplePosition::Saddle) return PageStateOf(core).sheetCount;
  return ModelOf(core).longStapleCount != 0 ? job.longStapleCount : job.staple.count;
}

}  // namespace

// Fixed commands.

void CPDLInit::SendVortapineStart(CApiDriverCore& core) {
  WriteCommands(core, "!R!");
}

void CPDLInit::SendVortapineExit(CApiDriverCore& core) {
  WriteCommands(core, "EXIT;");
}

void CPDLInit::SendVortapine_JOBT(CApiDriverCore& core) {
  WriteCommands(core, "JOBT;");
}

void CPDLInit::SendVortapine_SPSZ(CApiDriverCore& core) {
  WriteCommands(core, "SPSZ0,0;");
}

void CPDLInit::SendVortapine_SCG(CApiDriverCore& core) {
  WriteCommands(core, "SCG;");
}

void CPDLInit::SendVortapine_RPG(CApiDriverCore& core) {
  WriteCommands(core, "RPG;");
}

void CPDLInit::SendVortapine_STM0(CApiDriverCore& core) {
  WriteCommands(core, "STM0;");
}

void CPDLInit::SendVortapine_CCPYE(CApiDriverCore& core) {
  WriteCommands(core, "CCPY E;");
}

void CPDLInit::SendVortapine_CCPYD(CApiDriverCore& core) {
  WriteCommands(core, "CCPY D;");
}

void CPDLInit::SendVortapine_ENDC(CApiDriverCore& core) {
  WriteCommands(core, "ENDC;");
}

void CPDLInit::SendVortapine_TERM(CApiDriverCore& core) {
  WriteCommands(core, "TERM;");
}

// Commands that follow a setting.

void CPDLInit::SendVortapine_JOG(CApiDriverCore& core) {
  if (JobOf(core).offsetStacking && ModelOf(core).HasFinisher()) WriteCommands(core, "JOG;");
}

void CPDLInit::SendVortapine_RCLT(CApiDriverCore& core) {
  if (JobOf(core).rotatedCollation && ModelOf(core).finisher == 0) WriteCommands(core, "RCLT;");
}

void CPDLInit::SendVortapine_STPC(CApiDriverCore& core) {
  if (!ModelOf(core).HasFinisher() || !JobOf(core).staple.IsOn()) return;
  if (const uint16_t sheets = SheetsPerStapledSet(core); sheets != 0) {
    WriteCommand(core, "STPC", {sheets});
  }
}

void CPDLInit::SendVortapine_BKLT(CApiDriverCore& core) {
  const BookletWord booklet = JobOf(core).booklet;
  const DeviceSettings& device = DeviceOf(core);
  const bool printsBothSides = device.duplexUnitInstalled || ModelOf(core).duplexUnit;
  if (booklet.IsOn() && printsBothSides && device.HasSpooling()) {
    WriteCommands(core, NameOf(kBookletCommands, booklet.edge));
  }
}

void CPDLInit::SendVortapine_SIR(CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  if (model.colorModel && model.colorClass == kUnrefinedColorClass) return;
  WriteCommands(core, JobOf(core).imageRefinement ? "SIR2;" : "SIR0;");
}

void CPDLInit::SendVortapine_SCRN(CApiDriverCore& core) {
  WriteCommand(core, "SCRN ", {JobOf(core).color.screen});
}

void CPDLInit::SendVortapine_ACNT(CApiDriverCore& core) {
  const DeviceSettings& device = DeviceOf(core);
  const std::string_view code = FieldText(device.accountCode);
  if (!device.jobAccounting || code.empty() || !ModelOf(core).quotedAccountCode) return;
  WriteCommand(core, "ACNT", {Parameter::Quoted("CODE"), Parameter::Quoted(code, TextRule::Code)});
}

void CPDLInit::SendVortapine_RGST(CApiDriverCore& core, float firstMm, float secondMm) {
  WriteCommand(core, "RGST ",
               {Parameter::Real(ConvertMmToInch(firstMm), 2),
                Parameter::Real(ConvertMmToInch(secondMm), 2)});
}

// Blocks of their own, which stand outside the PJL job.

void CPDLInit::SendVortapine_SEM6(CApiDriverCore& core) {
  WriteCommands(core, "!R!SEM6;EXIT;");
}

void CPDLInit::SendVortapine_SEM9(CApiDriverCore& core) {
  WriteCommands(core, "!R!SEM9;EXIT;");
}

void CPDLInit::SendVortapine_F_OF(CApiDriverCore& core) {
  WriteCommands(core, "!R!F_OF;EXIT;");
}

void CPDLInit::SendVortapine_F_ON(CApiDriverCore& core) {
  WriteCommands(core, "!R!F_ON;EXIT;");
}

void CPDLInit::SendVortapine_RES(CApiDriverCore& core) {
  if (ModelOf(core).needsReset) WriteCommands(core, "!R!RES;EXIT;");
}

void CPDLInit::SendVortapine_RESCmd(CApiDriverCore& core) {
  if (ModelOf(core).needsReset) WriteCommands(core, "!R!RES;");
}

}  // namespace voxmod
