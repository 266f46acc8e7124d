// The frame of the stream: a session holds a data source, which holds the pages.
#include "common/records.h"
#include "common/table.h"
#include "common/trace.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

// Writes the operators that open and close the session, its data source and its pages, each after
// the attributes that belong to it. Calls must nest: session, data source, then page by page, and
// the closing calls in reverse. Both ways of beginning a page, with a standard or a custom size,
// end in SendBeginPage, which also puts the tracked graphics state back to its start. The table
// here serves the pages whose media size goes out as a name and not as a number.
constexpr CodeName<uint8_t> kMediaSizeNames[] = {
    {101, "MONARCH"}, {102, "COM10"},     {103, "DL"},     {104, "C5"},     {105, "EXEC"},
    {106, "LETTER"},  {107, "LEGAL"},     {108, "A4"},     {109, "JIS B5"}, {110, "A3"},
    {111, "B4"},      {112, "LEDGER"},    {113, "A5"},     {114, "A6"},     {115, "B6"},
    {116, "COM9"},    {117, "COM6"},      {118, "ISO B5"}, {130, "C4"},     {139, "ROC8K"},
    {140, "ROC16K"},  {150, "STATEMENT"},
};

// A printer without the maker's command language does not know the maker's size codes either.
bool NeedsMediaNames(CApiDriverCore& core) {
  CApiDriverSettings& settings = SettingsOf(core);
  // Names are used only when the setting is present and off. When it is absent, or present and on,
  // the numeric codes go out.
  return settings.HasVortapineOverride() && !settings.GetVortapineOverride();
}

}  // namespace

// Code 108 gives "A4". "LETTER" is passed along as the name for a code that the table lacks, such
// as 119.
std::string_view GetMediaSizeName(uint8_t mediaSize) {
  return NameOf(kMediaSizeNames, mediaSize, "LETTER");
}

void CPclXLPrinter::BeginSession(Measure measure, uint16_t unitsX, uint16_t unitsY,
                                 ErrorReport errorReport) {
  TraceScope trace("CPclXLPrinter::BeginSession");
  AttrUByte(Attr::Measure, measure);
  AttrUInt16XY(Attr::UnitsPerMeasure, unitsX, unitsY);
  AttrUByte(Attr::ErrorReport, errorReport);
  Operator(Op::BeginSession);
}

void CPclXLPrinter::OpenDataSource(SourceType type, DataOrg organization) {
  AttrUByte(Attr::SourceType, type);
  AttrUByte(Attr::DataOrg, organization);
  Operator(Op::OpenDataSource);
}

void CPclXLPrinter::BeginPage(const PageAttributes& page, uint8_t mediaSize,
                              std::string_view mediaType) {
  TraceScope trace("CPclXLPrinter::BeginPage");
  const bool byName = NeedsMediaNames(*m_pDriverCore);
  AttrUByte(Attr::Orientation, page.orientation);
  AttrUByte(Attr::MediaSource, page.mediaSource);
  if (byName) {
    AttrUByteArray(Attr::MediaSize, GetMediaSizeName(mediaSize));
  } else {
    AttrUByte(Attr::MediaSize, mediaSize);
  }
  SendBeginPage(page, mediaType);
}

void CPclXLPrinter::BeginPageCustom(const PageAttributes& page, const CustomMediaSize& size) {
  // The empty media type makes SendBeginPage leave out the MediaType attribute.
  BeginPageCustomType(page, size, {});
}

void CPclXLPrinter::BeginPageCustomType(const PageAttributes& page, const CustomMediaSize& size,
                                        std::string_view mediaType) {
  TraceScope trace("CPclXLPrinter::BeginPageCustomType");
  AttrUByte(Attr::Orientation, page.orientation);
  AttrUByte(Attr::MediaSource, page.mediaSource);
  AttrUInt16XY(Attr::CustomMediaSize, size.width, size.height);
  AttrUByte(Attr::CustomMediaSizeUnits, size.units);
  SendBeginPage(page, mediaType);
}

// All that follows the media size.
void CPclXLPrinter::SendBeginPage(const PageAttributes& page, std::string_view mediaType) {
  if (!mediaType.empty()) AttrUByteArray(Attr::MediaType, mediaType);
  // Simplex is -1, which is no protocol value, so it must be caught here before the binding is
  // written as a byte.
  if (page.binding == DuplexBinding::Simplex) {
    AttrUByte(Attr::SimplexPageMode, MediaSide::Front);
  } else {
    AttrUByte(Attr::DuplexPageMode, page.binding);
    // The side is named only for a page that starts on the front; otherwise the attribute is left
    // out.
    if (page.startsOnFront) AttrUByte(Attr::DuplexPageSide, MediaSide::Front);
  }
  Operator(Op::BeginPage);
  // A new page starts from the printer's defaults. If m_State kept the last page's values, a
  // setter given the same value again would take it for already set and send nothing.
  ResetGraphicsState();
}

void CPclXLPrinter::EndPage(int32_t copies) {
  TraceScope trace("CPclXLPrinter::EndPage");
  // A negative count leaves the attribute out, while 0 is sent as a count of 0.
  if (copies >= 0) AttrUInt16(Attr::PageCopies, static_cast<uint16_t>(copies));
  Operator(Op::EndPage);
}

void CPclXLPrinter::CloseDataSource() {
  Operator(Op::CloseDataSource);
}

void CPclXLPrinter::EndSession() {
  TraceScope trace("CPclXLPrinter::EndSession");
  Operator(Op::EndSession);
}

void CPclXLPrinter::Comment(std::string_view text) {
  AttrUByteArray(Attr::CommentData, text);
  Operator(Op::Comment);
}

void CPclXLPrinter::PassThrough(std::span<const uint8_t> data) {
  Operator(Op::PassThrough, std::as_bytes(data));
  // The data may move the cursor.
  m_State.currentPoint.reset();
}

}  // namespace voxmod
