// Text in a font that the printer holds. Its codes are those of the font's code page.
#include <algorithm>

#include "common/records.h"
#include "common/trace.h"
#include "pdl/pdl_pcl_xl.h"
#include "text/device_fonts.h"
#include "text/text_attributes.h"
#include "writer/charsets.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

void SendShear(CPclXLPrinter& printer, TextStyle style) {
  if (style.font.flags.italic) return printer.SetCharShear(0, 0);
  if (style.font.orientation == 0) style.vertical = false;
  printer.SetCharShear(GetItalicShear(style), GetItalicShearY(style));
}

}  // namespace

void CPdlPclXL::SendDeviceFontText(const TextOutRecord& record) {
  TraceScope trace("CPdlPclXL::SendDeviceFontText");
  const std::span<const uint16_t> codes = CodesOf(record);
  if (codes.empty() || codes.front() == 0) return;

  CApiDriverSettings& settings = SettingsOf(*m_pDriverCore);
  FontDesc& font = DescOf(record);
  const std::optional<DeviceFont> entry = FindDeviceFont(settings, font.deviceFontId);
  if (!entry || !entry->isSelectable) return SendBitmapText(record);
  font.flags.deviceFont = true;

  const uint32_t codePage = GetFontCodePage(record.font);
  m_TextCodes.resize(codes.size());
  std::ranges::transform(codes, m_TextCodes.begin(),
                         [codePage](uint16_t code) { return ToMultiByteCode(codePage, code); });

  const bool shiftJis = font.charset == Charset::ShiftJis;
  const bool vertical = shiftJis && IsVerticalFace(FaceOrFamilyName(settings, font));
  const TextStyle style = StyleOf(record, DevModeOf(*m_pDriverCore), vertical);
  SendBrush(record.foreBrush);
  const TextMixScope mix(*m_pPrinter, record.foreMix, kDefaultRop);
  SendTextRctBoundClip(record, ClipRegion::Interior, GetOverhang(style));
  m_pPrinter->SetFont(*record.font, GetFontPixelHeight(font, style.resolution), entry->symbolSet);
  m_pPrinter->SetCharScale(GetCharScaleX(style), GetCharScaleY(style));
  SendShear(*m_pPrinter, style);
  // Other fonts have bold variants, and must not inherit the boldness of the run before.
  m_pPrinter->SetCharBoldValue(shiftJis ? GetBoldValue(font) : 0);
  m_pPrinter->SetCharAngle(GetTextAngle(style));
  SendSpacedText(record, m_TextCodes, GetTextStartPoint(style, record.positions[0]));
}

}  // namespace voxmod
