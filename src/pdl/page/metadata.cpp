// The comments that tell a print-management system what a job contains. Each is a line of the
// command language, "!R! CMNT name=value; EXIT;", inside a PCL XL Comment.
#include <algorithm>
#include <iterator>
#include <string>

#include "common/records.h"
#include "common/table.h"
#include "jobcontrol/core/job_facts.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

constexpr size_t kMaxLineLength = 259;
constexpr size_t kMaxSecondTextLength = 15;
constexpr size_t kMaxPaperNameLength = 31;

constexpr std::string_view kOff = "OFF";

constexpr CodeName<StaplePosition> kStapleNames[] = {
    {StaplePosition::UpperLeft, "UPPER_LEFT"}, {StaplePosition::UpperRight, "UPPER_RIGHT"},
    {StaplePosition::LowerLeft, "LOWER_LEFT"}, {StaplePosition::LowerRight, "LOWER_RIGHT"},
    {StaplePosition::Saddle, "BOOKLET"},       {StaplePosition::Two, "BOOKLET"},
    {StaplePosition::LeftTwo, "BOOKLET"},      {StaplePosition::RightTwo, "BOOKLET"},
    {StaplePosition::UpperTwo, "BOOKLET"},
};

constexpr CodeName<PunchSetting> kPunchNames[] = {
    {PunchSetting::TwoHoles, "TWO"},
    {PunchSetting::ThreeHoles, "THREE"},
    {PunchSetting::FourHoles, "FOUR"},
};

// By model class, the first model code that takes the object-type comments.
constexpr CodeValue<uint32_t, uint32_t> kFirstObjectTypeModels[] = {{1, 33}, {2, 28}, {3, 30}};

bool TakesObjectTypes(const MdBase& model) {
  const auto firstCode = ValueOf(kFirstObjectTypeModels, model.modelClass);
  return firstCode && model.ModelCode() >= *firstCode;
}

std::string CommentLine(std::string_view name, std::string_view value) {
  return "!R! CMNT " + std::string(name) + '=' + std::string(value) + "; EXIT;";
}

// Drops what would end the command or the line, and the quotes that would hide its end.
std::string CommentText(std::u16string_view wideText) {
  std::string text = CopyWideToNarrow(wideText);
  std::erase_if(text, [](unsigned char byte) {
    return byte < ' ' || byte == '\x7F' || byte == ';' || byte == '"' || byte == '\'';
  });
  return text;
}

// The first text is cut so that the line keeps its end.
std::string ManagementLine(const DeviceSettings& device) {
  const auto lineOf = [](const std::string& first, const std::string& second) {
    return CommentLine("Rosk", first + ':' + second) + '\n';
  };
  const std::string first = CommentText(FieldText(device.managementTexts[0]));
  const std::string second =
      CommentText(FieldText(device.managementTexts[1])).substr(0, kMaxSecondTextLength);
  return lineOf(first.substr(0, kMaxLineLength - lineOf({}, second).size()), second);
}

std::string_view ColorModeName(const MdBase& model, const JobSettings& job) {
  return model.HasPjlColorClass() && !job.IsMonochrome() ? "FULL_COLOR" : "BLACK_AND_WHITE";
}

std::string_view StapleName(StapleWord staple) {
  return staple.chosen ? NameOf(kStapleNames, staple.position, kOff) : kOff;
}

std::string_view PunchName(PunchWord punch) {
  return punch.chosen ? NameOf(kPunchNames, punch.setting, kOff) : kOff;
}

std::string_view BookletName(BookletWord booklet) {
  if (!booklet.IsOn()) return kOff;
  return booklet.edge != 0 ? "RIGHT_EDGE" : "LEFT_EDGE";
}

// A count that is not positive is printed once.
std::string TimesCopies(uint32_t pages, int32_t copies) {
  return std::to_string(int64_t{pages} * std::max(copies, 1));
}

}  // namespace

void CPdlPclXL::SendPaperSizeComment() {
  CApiDriverSettings& settings = SettingsOf(*m_pDriverCore);
  char16_t name[kMaxPaperNameLength + 1] = {};
  if (const PageGeometry* geometry = settings.GetPageGeometry()) {
    settings.LoadCoreString(geometry->nameId, name, std::size(name));
  }
  m_pPrinter->Comment(CommentLine("PaperSize", CopyString(FieldText(name))));
}

void CPdlPclXL::SendPageComment(bool color, int32_t copies) {
  m_pPrinter->Comment(CommentLine("Page", (color ? "1," : "0,") + TimesCopies(1, copies)));
  ++(color ? m_nColorPages : m_nMonoPages);
}

void CPdlPclXL::SendJobMetadata(CApiDriverCore& core) {
  const JobSettings* job = SettingsOf(core).GetJobSettings();
  const MdBase* model = SettingsOf(core).GetModelRecord();
  if (!DeviceOf(core).WantsJobComments() || job == nullptr || model == nullptr) return;
  const auto send = [&](std::string_view name, std::string_view value) {
    m_pPrinter->Comment(CommentLine(name, value));
  };

  m_pPrinter->Comment(ManagementLine(DeviceOf(core)));
  send("Colormode", ColorModeName(*model, *job));
  send("Duplex", job->duplex.IsTwoSided() ? "DUPLEX" : "SIMPLEX");
  if (job->duplex.IsTwoSided()) {
    send("Binding", job->binding == DuplexMode::LongEdge ? "LEFT_RIGHT" : "TOP");
  }
  send("Staple", StapleName(job->staple));
  send("Punch", PunchName(job->punch));
  send("Booklet", BookletName(job->booklet));
}

void CPdlPclXL::SendPageTotalsComment() {
  if (!m_bMetadata || (m_nColorPages == 0 && m_nMonoPages == 0)) return;
  const int32_t copies = RequestedCopies(*m_pDriverCore);
  m_pPrinter->Comment(CommentLine(
      "Color", TimesCopies(m_nColorPages, copies) + ", Mono=" + TimesCopies(m_nMonoPages, copies)));
}

void CPdlPclXL::EmitMetadata(MetadataMode mode, ObjectTag sentAs, ObjectTag standsFor) {
  if (mode == MetadataMode::EndObject) {
    m_pPrinter->Comment("!R! CMNT OT; EXIT;");
    return;
  }
  char line[] = "!R! CMNT OT ?=?; EXIT;";
  const size_t equalsSign = std::string_view(line).find('=');
  line[equalsSign - 1] = static_cast<char>(sentAs);
  line[equalsSign + 1] = static_cast<char>(standsFor);
  m_pPrinter->Comment(line);
}

CPdlPclXL::TextImageScope::TextImageScope(CPdlPclXL& pdl, bool carriesText)
    : m_Pdl(pdl),
      m_bMarked(carriesText && !pdl.IsMonochrome() &&
                TakesObjectTypes(ModelOf(*pdl.m_pDriverCore))) {
  if (m_bMarked) m_Pdl.EmitMetadata(MetadataMode::BeginObject);
}

CPdlPclXL::TextImageScope::~TextImageScope() {
  if (m_bMarked) m_Pdl.EmitMetadata(MetadataMode::EndObject);
}

}  // namespace voxmod
