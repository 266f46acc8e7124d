// The PJL line that tells a finisher which tray receives the job.
#include <algorithm>
#include <string>

#include "common/records.h"
#include "common/table.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/pagesetup/finishing_rules.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

constexpr std::string_view kLower = "LOWER";
constexpr std::string_view kOptionFaceDown = "OPTIONFACEDOWN";
constexpr std::string_view kFaceUp = "FACEUP";
constexpr std::string_view kFaceDown = "FACEDOWN";

// A run of output destinations.
struct BinRow {
  uint16_t first;
  uint16_t last;
  std::string_view name;
};

// clang-format off
constexpr BinRow kBins[] = {
    {2, 3, kLower}, {17, 17, kLower}, {24, 24, kLower}, {28, 28, kLower}, {32, 32, kLower},
    {45, 45, kLower},
    {4, 4, kOptionFaceDown}, {7, 7, kOptionFaceDown}, {25, 25, kOptionFaceDown},
    {29, 29, kOptionFaceDown}, {33, 33, kOptionFaceDown}, {59, 60, kOptionFaceDown},
    {63, 63, kOptionFaceDown},
    {21, 21, "STACKER"},
    {26, 26, "ZMAILBOXFACEUP"},       {35, 39, "ZMAILBOXFACEUP"},
    {27, 27, "ZMAILBOXFACEDOWN"},     {40, 44, "ZMAILBOXFACEDOWN"},
    {30, 30, "ZOPTIONSUBFACEUP"},     {48, 48, "ZOPTIONSUBFACEUP"},
    {31, 31, "ZOPTIONSUBFACEDOWN"},   {72, 72, "ZOPTIONSUBFACEDOWN"},
    {69, 69, "ZBOOKLET"},
    {70, 70, "ZOPTIONSUB2FACEUP"},
    {71, 71, "ZOPTIONSUB2FACEDOWN"},  {74, 75, "ZOPTIONSUB2FACEDOWN"},
    {73, 73, "ZJOBSEPARATOR2FACEDOWN"},
};
// clang-format on

// Each run stands for the trays 1 to 5.
constexpr BinRow kNumberedTrays[] = {{49, 53, kFaceUp}, {54, 58, kFaceDown}, {64, 68, kFaceDown}};

// The mailboxes are chosen in the command language.
constexpr CodeName<Stack> kStackBins[] = {{Stack::Lower, kLower},
                                          {Stack::OptionFaceDown, kOptionFaceDown}};

std::string NumberedTray(int number, std::string_view face) {
  constexpr int kLastTray = 7;
  return "ZTRAY" + std::to_string(std::min(number, kLastTray)) + std::string(face);
}

std::string ListedBin(uint16_t code) {
  for (const BinRow& row : kBins) {
    if (code >= row.first && code <= row.last) return std::string(row.name);
  }
  for (const BinRow& row : kNumberedTrays) {
    if (code >= row.first && code <= row.last) return NumberedTray(code - row.first + 1, row.name);
  }
  return "UPPER";
}

std::string MainTrayBin(const MdBase& model, const JobSettings& job) {
  if (job.outputBin.separatorTray && model.separatorTray != 0 && !job.staple.available) {
    return NumberedTray(model.separatorTray, kFaceDown);
  }
  return std::string(kOptionFaceDown);
}

std::string ChosenTray(OutputBinWord bin, std::string_view face) {
  return bin.chosen ? NumberedTray(bin.index + 1, face) : "";
}

// Empty when PJL names no bin for the job.
std::string OutputBin(CApiDriverCore& core) {
  const OutputSettings& output = OutputOf(core);
  const JobSettings& job = JobOf(core);
  switch (output.destination) {
    case destination::kStaplingSorter:
      if (job.outputBin.chosen) return {};
      [[fallthrough]];
    case destination::kTwoWayStacker:
      return std::string(job.faceUp ? kLower : kOptionFaceDown);
    case destination::kMainTray:
      return MainTrayBin(ModelOf(core), job);
    case destination::kMailboxStacker:
      return std::string(output.stacker == 0 ? kOptionFaceDown : "");
    case destination::kMailboxUnit:
    case destination::kLowerMailboxUnit:
    case destination::kSecondMailboxUnit:
      return std::string(NameOf(kStackBins, MailboxUnitStack(core)));
    case destination::kChosenTrayFaceUp:
      return ChosenTray(job.outputBin, kFaceUp);
    case destination::kChosenTrayFaceDown:
      return ChosenTray(job.outputBin, kFaceDown);
    default:
      return ListedBin(output.destination);
  }
}

}  // namespace

void CPDLInit::SendPJL_OUTBIN(CApiDriverCore& core) {
  const uint16_t code = OutputOf(core).destination;
  if (code == destination::kNone) return;
  UpdateModelInfo(&core);
  if (!ModelOf(core).HasFinisher() || (code == destination::kBookletFolder && !m_bNewerModel)) {
    return;
  }
  if (const std::string bin = OutputBin(core); !bin.empty()) PjlWriter(core).Set("OUTBIN", bin);
}

}  // namespace voxmod
