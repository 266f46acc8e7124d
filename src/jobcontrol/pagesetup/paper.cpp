// The page's paper in each of the printer's vocabularies.
#include "common/records.h"
#include "common/table.h"
#include "common/trace.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/pagesetup/command.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

// From protocol 2.0 on a media size is the printer's own size number plus this. Protocol 1.1 has
// the values of the standard's enumeration, and the same sums for sizes that the standard lacks.
constexpr uint16_t kOwnSizes = 100;

constexpr uint16_t kCustom = CPDLInit::kCustomMediaSize;
constexpr uint16_t kA4 = 108;
constexpr uint16_t kCustomSizeNumber = 19;

struct PaperRow {
  Paper code;
  uint16_t mediaSize11;
  uint16_t mediaSize20;
  std::string_view pjlName;
  std::string_view commentName;
};

// An empty name means that the vocabulary has none.
// clang-format off
constexpr PaperRow kPapers[] = {
    {Paper::Letter,           0,       106,     "LETTER",     "LETTER"},
    {Paper::Tabloid,          4,       112,     "LEDGER",     "LEDGER"},
    {Paper::Ledger,           4,       112,     "LEDGER",     ""},
    {Paper::Legal,            1,       107,     "LEGAL",      "LEGAL"},
    {Paper::Statement,        kA4,     150,     "STATEMENT",  "STATEMENT"},
    {Paper::Executive,        3,       105,     "EXECUTIVE",  "EXECUTIVE"},
    {Paper::A3,               5,       110,     "A3",         "A3"},
    {Paper::A4,               2,       kA4,     "A4",         "A4"},
    {Paper::A5,               16,      113,     "A5",         "A5"},
    {Paper::B4,               10,      111,     "B4",         "B4"},
    {Paper::B5,               11,      109,     "B5",         "B5"},
    {Paper::Folio,            kA4,     151,     "FOLIO",      "FOLIO"},
    {Paper::Envelope9,        116,     116,     "COM9",       "ENVELOPE_9"},
    {Paper::Envelope10,       6,       102,     "COM10",      "ENVELOPE_10"},
    {Paper::EnvelopeDL,       9,       103,     "DL",         "ENVELOPE_DL"},
    {Paper::EnvelopeC5,       8,       104,     "C5",         "ENVELOPE_C5"},
    {Paper::EnvelopeC4,       130,     130,     "C4",         "ENVELOPE_C4"},
    {Paper::EnvelopeC6,       kA4,     152,     "YOUKEI2",    "YOUKEI_2"},
    {Paper::EnvelopeMonarch,  7,       101,     "MONARCH",    "ENVELOPE_MONARCH"},
    {Paper::EnvelopePersonal, 117,     117,     "COM6",       ""},
    {Paper::Postcard,         14,      131,     "JPOST",      ""},
    {Paper::EnvelopeKaku2,    kA4,     145,     "KAKUGATA2",  "KAKUGATA_2"},
    {Paper::EnvelopeChou3,    kA4,     146,     "NAGAGATA3",  "NAGAGATA_3"},
    {Paper::EnvelopeChou4,    kA4,     148,     "NAGAGATA4",  "NAGAGATA_4"},
    {Paper::DoublePostcard,   kA4,     132,     "JPOSTD",     "OUFUKU_HAGAKI"},
    {Paper::EnvelopeYou4,     kA4,     153,     "YOUKEI4",    "YOUKEI_4"},
    {Paper::User,             kCustom, kCustom, "",           ""},
    {Paper::A6,               17,      114,     "A6",         "A6"},
    {Paper::B6,               18,      115,     "B6",         "B6"},
    {Paper::IsoB5,            12,      118,     "ISOB5",      "B5_ISO"},
    {Paper::Envelope6,        117,     117,     "COM6",       "ENVELOPE_6"},
    {Paper::StockForm,        kA4,     kA4,     "",           "STOCK_FORM"},
    {Paper::Hagaki,           kA4,     131,     "JPOST",      "HAGAKI"},
    {Paper::OufukuHagaki,     kA4,     132,     "JPOSTD",     "OUFUKU_HAGAKI"},
    {Paper::Youkei2,          kA4,     152,     "YOUKEI2",    "YOUKEI_2"},
    {Paper::Youkei4,          kA4,     153,     "YOUKEI4",    "YOUKEI_4"},
    {Paper::OficioII,         133,     133,     "OFICIO2",    "OFICIO_II"},
    {Paper::A3Wide,           136,     136,     "A3WIDE",     "A3_WIDE"},
    {Paper::LedgerWide,       137,     137,     "LDWIDE",     "LEDGER_WIDE"},
    {Paper::Sheet12x18,       138,     138,     "FB12X18",    "_12_X_18"},
    {Paper::Roc8K,            kA4,     139,     "ROC8K",      "_8K"},
    {Paper::Roc16K,           kA4,     140,     "ROC16K",     "_16K"},
    {Paper::SizedForm1,       kCustom, kCustom, "",           ""},
    {Paper::SizedForm2,       kCustom, kCustom, "",           ""},
    {Paper::SizedForm3,       kCustom, kCustom, "",           ""},
    {Paper::SizedForm4,       kCustom, kCustom, "",           ""},
    {Paper::Foolscap,         kA4,     142,     "FF8.5X13.5", "_8_5_X_13_5"},
    {Paper{299},              kA4,     144,     "",           ""},
    {Paper{300},              kA4,     154,     "",           ""},
    {Paper{301},              kA4,     155,     "",           ""},
    {Paper::EnvelopeYounaga3, kA4,     147,     "YOUNAGA3",   "YOUNAGA_3"},
    {Paper::Custom,           kCustom, kCustom, "",           ""},
};
// clang-format on

// The forms that only the command language knows.
constexpr CodeName<Paper> kCommandOnlySizes[] = {
    {Paper{269}, "SPSZ21;"},   {Paper{270}, "SPSZ10,7;"}, {Paper{271}, "SPSZ20;"},
    {Paper{272}, "SPSZ22;"},   {Paper{273}, "SPSZ23;"},   {Paper{274}, "SPSZ24;"},
    {Paper{275}, "SPSZ11,5;"}, {Paper{276}, "SPSZ8,5;"},  {Paper{277}, "SPSZ9,6;"},
    {Paper{278}, "SPSZ8,7;"},
};

PaperRow RowOf(Paper paper) {
  if (const PaperRow* row = FindRow(kPapers, paper)) return *row;
  return {paper, kA4, paper > Paper::Custom ? kCustom : kA4, "", ""};
}

// A page layout with two different sides is printed on A3.
Paper SheetPaper(CApiDriverCore& core, Paper withoutForm = Paper::Custom) {
  constexpr int kHalfWord = 16;
  if (CApiPageLayout* layout = core.GetPageLayout(); layout != nullptr && layout->IsActive()) {
    const uint32_t sides = layout->GetSizeWord();
    if (static_cast<uint16_t>(sides) != sides >> kHalfWord) return Paper::A3;
  }
  return OutputPaper(core, withoutForm);
}

bool CanShrinkToA4(Paper paper) {
  return paper == Paper::A3 || paper == Paper::B4;
}

// What the model can make of the paper, as a media size of protocol 2.0.
uint16_t OwnMediaSize(CApiDriverCore& core, Paper paper, bool knowsJapaneseEnvelopes) {
  if (IsJapaneseEnvelope(paper) && !knowsJapaneseEnvelopes) return kCustom;
  if (CanShrinkToA4(paper) && (!ModelOf(core).printsA3 || JobOf(core).forceA4)) return kA4;
  return RowOf(paper).mediaSize20;
}

}  // namespace

uint16_t CPDLInit::GetXLMediaSize(CApiDriverCore& core) {
  return ModelOf(core).protocol < ProtocolCode::V20 ? GetDmPaperSizeXL11(core)
                                                    : GetDmPaperSizeXL20(core);
}

uint16_t CPDLInit::GetDmPaperSizeXL11(CApiDriverCore& core) {
  return RowOf(SheetPaper(core)).mediaSize11;
}

uint16_t CPDLInit::GetDmPaperSizeXL20(CApiDriverCore& core) {
  UpdateModelInfo(&core);
  const Paper paper = SheetPaper(core);
  if (CanShrinkToA4(paper) && ModelOf(core).printsA3 && JobOf(core).forceA4) {
    DebugPrint("CPDLInit::GetDmPaperSizeXL20 - FORCED A4!!!");
  }
  return OwnMediaSize(core, paper, m_bJapaneseEnvelopes);
}

void CPDLInit::SendVortapine_SPSZSize(CApiDriverCore& core) {
  UpdateModelInfo(&core);
  Paper paper = SheetPaper(core);
  if (paper == Paper::SizedForm4 && SettingsOf(core).IsColorAvailable()) paper = Paper::OficioII;
  if (const auto command = ValueOf(kCommandOnlySizes, paper)) {
    WriteCommands(core, *command);
    return;
  }
  const uint16_t size = OwnMediaSize(core, paper, m_bJapaneseEnvelopes);
  WriteCommand(core, "SPSZ", {size == kCustom ? kCustomSizeNumber : size - kOwnSizes});
}

std::string_view CPDLInit::GetCmntPaperName(CApiDriverCore& core, Paper paper) {
  UpdateModelInfo(&core);
  if (paper == Paper::Foolscap && DeviceOf(core).metricFoolscap != 0) return "_216_X_340";
  const std::string_view name = RowOf(paper).commentName;
  return name.empty() || (IsJapaneseEnvelope(paper) && !m_bJapaneseEnvelopes) ? "CUSTOM" : name;
}

void CPDLInit::SendVortapine_CMNTPaper(CApiDriverCore& core) {
  const PageGeometry* geometry = SettingsOf(core).GetPageGeometry();
  if (geometry == nullptr || !DeviceOf(core).WantsJobComments()) return;
  WriteCommands(core, CommentBlock("Paper", GetCmntPaperName(core, geometry->paper)));
}

void CPDLInit::SendPJL_PAPER(CApiDriverCore& core) {
  const std::string_view name = RowOf(SheetPaper(core, Paper::Letter)).pjlName;
  PjlWriter(core).Set("PAPER", name.empty() ? "LETTER" : name, LineEnd::Lf);
}

}  // namespace voxmod
