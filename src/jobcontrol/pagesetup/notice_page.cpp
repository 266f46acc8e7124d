// The notice sheet of manual duplex, drawn with GDI into a bitmap of the core's.
//
// The sheet is always upright. It is laid out in the inches of an 8.5 by 11 page and stretched to
// the real one; positions are computed in double precision and then truncated.
#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "common/records.h"
#include "common/table.h"
#include "common/trace.h"
#include "jobcontrol/pdl_init.h"
#include "platform/win32/gdi.h"
#include "platform/win32/wide_text.h"
#include "voxmod/render_helper.h"

namespace voxmod {
namespace {

using enum Language;
using win32::GdiObject;
using win32::Selection;

// Paints the notice sheet into the surface's bitmap: a title, a heading chosen by the binding, a
// note, six arrows and four instructions. DrawGdiStartPage works out the upright page size,
// PrepareSurface gives the surface the page's format and whitens it, and only then does
// NoticePainter draw through a memory device context. The painter turns inches into pixels with
// two factors fixed in its constructor, so its drawing steps share no changing state but the
// device context. Without a usable bitmap nothing is painted.
constexpr uint32_t kTitleString = 2200;
constexpr uint32_t kLongEdgeString = 2201;
constexpr uint32_t kShortEdgeString = 2209;
constexpr uint32_t kNoteString = 2208;
constexpr uint32_t kInstructionStrings[] = {2202, 2203, 2204, 2205};
constexpr uint32_t kTextCapacity = 260;

struct Face {
  Language code;
  std::string_view name;
  BYTE charset;
};

constexpr Language kRightToLeftLanguages[] = {Arabic, Hebrew, Persian};
constexpr Face kFaces[] = {
    {Japanese, "MS PGothic", SHIFTJIS_CHARSET},
    {Korean, "Gulim", HANGUL_CHARSET},
    {SimplifiedChinese, "SimSun", GB2312_CHARSET},
    {TraditionalChinese, "MingLiU", CHINESEBIG5_CHARSET},
    {Thai, "Microsoft Sans Serif", THAI_CHARSET},
    {Greek, "Arial", GREEK_CHARSET},
};

struct PointSizes {
  int title;
  int heading;
  int instructions;
};

// Longer translations are set smaller.
constexpr CodeValue<Language, PointSizes> kPointSizes[] = {
    {Bulgarian, {25, 30, 20}},  {Danish, {30, 40, 24}},  {German, {20, 45, 20}},
    {Greek, {25, 30, 18}},      {Spanish, {24, 27, 22}}, {French, {28, 40, 18}},
    {Italian, {28, 40, 18}},    {Dutch, {26, 35, 21}},   {Polish, {22, 35, 24}},
    {Portuguese, {25, 35, 18}}, {Russian, {25, 30, 18}}, {Lithuanian, {25, 45, 24}},
};
constexpr PointSizes kUsualPointSizes = {30, 45, 24};
constexpr int kNotePoints = 20;
constexpr float kPointsPerInch = 72;

// The layout, in inches. A text is placed by its middle, everything else by its top.
constexpr float kPageWidth = 8.5;
constexpr float kPageHeight = 11;
constexpr double kMargin = 0.625;
// The shadow is as wide as its box but moved 0.05 inch to the right: 0.625 + 0.05 on the left,
// 0.625 - 0.05 on the right. The boxes' shadowTop moves it down by the same amount.
constexpr double kShadowLeft = 0.675;
constexpr double kShadowRight = 0.575;

struct Box {
  double top;
  double shadowTop;
  double height;
};

constexpr double kTitleMiddle = 1.25;
constexpr double kRuleTop = 1.5;
constexpr double kRuleHeight = 0.1875;
constexpr Box kHeadingBox = {2.0, 2.05, 1.5};
constexpr double kHeadingMiddle = 2.5;
constexpr double kNoteMiddle = 3.125;
constexpr Box kInstructionBox = {8.0, 8.05, 1.875};
constexpr double kFirstLineTop = 8.125;
// Four lines start at 8.125, 8.5, 8.875 and 9.25, inside the box that ends at 8.0 + 1.875 = 9.875.
// A longer list or a wider pitch has to be checked against that end.
constexpr double kLinePitch = 0.375;
constexpr double kLineIndent = 1.0;
// Measured from the page's right edge, unlike kLineIndent, which counts from the left.
constexpr double kRightToLeftIndent = 1.125;
constexpr double kRightToLeftLineHeight = 0.1875;

struct Inches {
  double x;
  double y;
};

// From the middle of the page's top edge.
constexpr Inches kArrowPlaces[] = {{0, 4.0},    {-1.25, 5.25}, {1.25, 5.25},
                                   {-2.5, 6.5}, {0, 6.5},      {2.5, 6.5}};
// An arrow that points up, from its tip.
constexpr double kArrowLength = 1.25;
// The tip must stay first, because DrawGdiArrow starts the path at the array's first element.
constexpr Inches kArrowOutline[] = {
    {0, 0},       {0.5, 0.5}, {0.25, 0.5}, {0.25, kArrowLength}, {-0.25, kArrowLength},
    {-0.25, 0.5}, {-0.5, 0.5}};

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kArrowGray = RGB(105, 105, 105);
// In pixels and not scaled, so the frames look thinner at a higher resolution.
constexpr int kPenPixels = 3;
constexpr uint8_t kWhiteByte = 0xFF;

// DT_VCENTER works only together with DT_SINGLELINE. DT_NOCLIP is needed because a text may be
// taller than its rectangle: a right-to-left line of 24 points is a third of an inch high, in a
// band of 0.1875 inch.
constexpr UINT kOneLine = DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;

// Unlike the dialogs, the sheet takes the printer's language only when the switch is exactly 1.
Language NoticeLanguage(CApiDriverCore& core) {
  const DeviceSettings& device = DeviceOf(core);
  return LanguageOf(device.overridesLanguage == 1 ? static_cast<uint16_t>(device.language)
                                                  : SettingsOf(core).GetUILanguage());
}

// The right-to-left languages are settled before the table, since their face depends on the
// platform. A language found in neither place gets Arial with the ANSI character set.
Face FaceOf(Language language, PlatformCode platform) {
  if (IsOneOf(language, kRightToLeftLanguages)) {
    return {language, platform == PlatformCode::Ansi ? "Ms Sans Serif" : "Microsoft Sans Serif",
            ARABIC_CHARSET};
  }
  const Face* face = FindRow(kFaces, language);
  return face ? *face : Face{language, "Arial", ANSI_CHARSET};
}

int Pixel(double position) {
  return static_cast<int>(position);
}

// Fills an arrow with the selected brush. `top` is the middle of its upper end.
void DrawGdiArrow(HDC dc, POINT top, bool pointsUp, double fx, double fy) {
  BeginPath(dc);
  for (const Inches& corner : kArrowOutline) {
    const int x = Pixel(top.x + corner.x * fx);
    // To point down, the outline is mirrored within its own length: the tip's 0 becomes 1.25 and
    // the shaft's end becomes 0. Either way the arrow fills the same 1.25 inches below `top`.
    const int y = Pixel(top.y + (pointsUp ? corner.y : kArrowLength - corner.y) * fy);
    // The first corner is told by its address, so the loop must go by reference. With a copy no
    // corner would match and the path would not start at the tip.
    if (&corner == kArrowOutline) {
      MoveToEx(dc, x, y, nullptr);
    } else {
      LineTo(dc, x, y);
    }
  }
  CloseFigure(dc);
  EndPath(dc);
  // Filling also discards the path, so the next arrow begins with an empty one.
  FillPath(dc);
}

class NoticePainter {
 public:
  // The page size must already be upright. A page of 5100 by 6600 pixels gives 600 for both
  // factors; one of other proportions gives two different factors and a stretched layout. The
  // painter keeps references and a borrowed device context, so it must not outlive them.
  NoticePainter(const CPDLInit& init, CApiDriverCore& core, HDC dc, Size page)
      : m_Init(init),
        m_Core(core),
        m_hDc(dc),
        m_nWidth(page.width),
        m_fx(static_cast<float>(page.width) / kPageWidth),
        m_fy(static_cast<float>(page.height) / kPageHeight),
        m_nLanguage(NoticeLanguage(core)) {}

  void Paint() const {
    // The pen and the brush are declared before their selections and so are destroyed after them.
    // GDI does not delete an object that is still selected.
    const GdiObject<HPEN> pen(CreatePen(PS_SOLID, kPenPixels, kBlack));
    const GdiObject<HBRUSH> white(CreateSolidBrush(kWhite));
    const Selection penSelection(m_hDc, pen.get());
    const Selection brushSelection(m_hDc, white.get());
    SetTextColor(m_hDc, kBlack);

    const PointSizes sizes = ValueOf(kPointSizes, m_nLanguage).value_or(kUsualPointSizes);
    const bool shortEdge = JobOf(m_Core).binding == DuplexMode::ShortEdge;
    DrawCentered(kTitleString, kTitleMiddle, sizes.title, FW_BOLD);
    FillBlack(Band(kMargin, kRuleTop, kMargin, kRuleHeight));
    // The box is filled with white, so the heading and the note have to be drawn after it.
    DrawBox(kHeadingBox);
    DrawCentered(shortEdge ? kShortEdgeString : kLongEdgeString, kHeadingMiddle, sizes.heading,
                 FW_BOLD);
    DrawCentered(kNoteString, kNoteMiddle, kNotePoints, FW_NORMAL);
    // The arrows point up for the short edge and down for any other binding.
    DrawArrows(/*pointUp=*/shortEdge);
    DrawBox(kInstructionBox);
    DrawInstructions(sizes.instructions);
  }

 private:
  // A rectangle that keeps these distances from the page's left, top and right edges.
  RECT Band(double left, double top, double right, double height) const {
    // With 600 pixels to the inch on a 5100-pixel page, a margin of 0.625 gives 375 on the left
    // and 5100 - 375 = 4725 on the right. The bottom is summed before it is truncated, so the
    // height does not lose a second fraction.
    return {Pixel(m_fx * left), Pixel(m_fy * top), Pixel(m_nWidth - m_fx * right),
            Pixel(m_fy * top + m_fy * height)};
  }

  void FillBlack(const RECT& rect) const {
    // FillRect is handed its brush, so the one selected for the box frames is left alone.
    const GdiObject<HBRUSH> black(CreateSolidBrush(kBlack));
    FillRect(m_hDc, &rect, black.get());
  }

  // The shadow comes first. Rectangle then covers it with the selected brush, apart from a strip
  // on the right and at the bottom, so the white brush must be selected here.
  void DrawBox(const Box& box) const {
    FillBlack(Band(kShadowLeft, box.shadowTop, kShadowRight, box.height));
    const RECT frame = Band(kMargin, box.top, kMargin, box.height);
    Rectangle(m_hDc, frame.left, frame.top, frame.right, frame.bottom);
  }

  void DrawArrows(bool pointUp) const {
    const GdiObject<HBRUSH> gray(CreateSolidBrush(kArrowGray));
    // The gray brush may be selected only within this method, because Paint draws the instruction
    // box next and that needs the white one.
    const Selection selection(m_hDc, gray.get());
    const int middle = m_nWidth / 2;
    for (const Inches& place : kArrowPlaces) {
      // At 600 pixels to the inch and a middle of 2550, the place {-1.25, 5.25} becomes 1800,
      // 3150.
      DrawGdiArrow(m_hDc, {Pixel(middle + m_fx * place.x), Pixel(m_fy * place.y)}, pointUp, m_fx,
                   m_fy);
    }
  }

  // A point is 1/72 inch, so 24 points at 600 pixels to the inch give 200 pixels. Only the
  // vertical factor counts.
  int FontHeight(int points) const {
    return Pixel(static_cast<float>(points) * m_fy / kPointsPerInch);
  }

  GdiObject<HFONT> MakeFont(int points, int weight) const {
    const Face face = FaceOf(m_nLanguage, SettingsOf(m_Core).GetPlatformCode());
    // Fields left at zero take GDI's defaults; a zero width lets it choose one that suits the
    // height.
    LOGFONTA font{};
    // A positive height is that of the character cell, with the internal leading, and not of the
    // letters alone.
    font.lfHeight = FontHeight(points);
    font.lfWeight = weight;
    font.lfCharSet = face.charset;
    SetFieldText(font.lfFaceName, face.name);
    return GdiObject<HFONT>(CreateFontIndirectA(&font));
  }

  void DrawCentered(uint32_t string, double middle, int points, int weight) const {
    const GdiObject<HFONT> font = MakeFont(points, weight);
    const Selection selection(m_hDc, font.get());
    const int y = Pixel(m_fy * middle);
    const int height = FontHeight(points);
    // The rectangle reaches one font height to either side of the middle. A title of 30 points at
    // 600 pixels to the inch is 250 high, so its middle at 750 gives 500 to 1000.
    DrawInRect(string, {0, y - height, m_nWidth, y + height}, DT_CENTER | kOneLine);
  }

  void DrawInstructions(int points) const {
    const GdiObject<HFONT> font = MakeFont(points, FW_NORMAL);
    const Selection selection(m_hDc, font.get());
    double top = kFirstLineTop;
    for (const uint32_t string : kInstructionStrings) {
      // Right-to-left text is aligned to the right end of a band and centred on its height. Other
      // text hangs from its upper left point.
      if (IsOneOf(m_nLanguage, kRightToLeftLanguages)) {
        DrawInRect(string, Band(kMargin, top, kRightToLeftIndent, kRightToLeftLineHeight),
                   DT_RIGHT | DT_RTLREADING | kOneLine);
      } else {
        DrawAt(string, Pixel(m_fx * kLineIndent), Pixel(m_fy * top));
      }
      top += kLinePitch;
    }
  }

  // The rectangle is a copy because DrawText takes a pointer through which it may write.
  void DrawInRect(uint32_t string, RECT rect, UINT format) const {
    WithText(string, DrawTextA, DrawTextW, [&](auto draw, const auto* text, int length) {
      draw(m_hDc, text, length, &rect, format);
    });
  }

  void DrawAt(uint32_t string, int x, int y) const {
    WithText(string, TextOutA, TextOutW,
             [&](auto draw, const auto* text, int length) { draw(m_hDc, x, y, text, length); });
  }

  // Hands `use` the platform's one of the two calls, with the string in the width that it takes.
  void WithText(uint32_t string, auto narrowCall, auto wideCall, const auto& use) const {
    const std::u16string text = LoadCoreText<kTextCapacity>(SettingsOf(m_Core), string);
    if (m_Core.GetPlatformCode() == PlatformCode::Ansi) {
      const std::string narrow = m_Init.CopyString(text);
      // The length is counted after the conversion, as a narrow string may have more bytes than
      // the text has units.
      use(narrowCall, narrow.c_str(), static_cast<int>(narrow.size()));
    } else {
      // The converted text lives only until this statement ends, so `use` must not keep the
      // pointer.
      use(wideCall, win32::ToWchar(text).c_str(), static_cast<int>(text.size()));
    }
  }

  const CPDLInit& m_Init;
  CApiDriverCore& m_Core;
  HDC m_hDc;
  int m_nWidth;
  // Pixels to the layout's inch.
  float m_fx;
  float m_fy;
  Language m_nLanguage;
};

// A count of zero in the header stands for the full table of the depth: 2 entries for 1 bit, 256
// for 8 bits. Deeper formats then have no table.
uint32_t ColorTableCapacity(const BitmapInfoHeader& header) {
  if (header.biClrUsed != 0) return header.biClrUsed;
  return header.biBitCount <= 8 ? 1U << header.biBitCount : 0;
}

void CopyFormat(CApiSurface& page, CApiSurface& target, BitmapInfoHeader& targetHeader) {
  const BitmapInfoHeader* pageHeader = page.GetBitmapInfoHeader();
  if (!pageHeader) return;
  // Worked out before the header is overwritten, since only the target's own header tells how much
  // room its table has. A page with 256 colours and a target with room for 16 gives 16, so the
  // copy below stays within the table.
  const uint32_t colors = std::min(pageHeader->biClrUsed, ColorTableCapacity(targetHeader));
  targetHeader = *pageHeader;
  targetHeader.biClrUsed = colors;
  if (page.GetColorTable() && target.GetColorTable()) {
    std::copy_n(page.GetColorTable(), colors, target.GetColorTable());
  }
}

// The bitmap may be larger than the picture but must have the same depth. A negative height, which
// marks rows stored from the top down, is refused; the size of the white fill relies on that.
bool HoldsPicture(HBITMAP bitmap, const BitmapInfoHeader& header) {
  BITMAP actual{};
  return GetObjectW(bitmap, sizeof(actual), &actual) != 0 && header.biHeight > 0 &&
         actual.bmWidth >= header.biWidth && actual.bmHeight >= header.biHeight &&
         actual.bmBitsPixel == header.biBitCount;
}

// Gives the surface the page's format, upright, and answers its bitmap, all white. If there is no
// bitmap of that format, the header is put back: the pixels are read by it when the sheet is sent.
HBITMAP PrepareSurface(CApiDriverCore& core, CApiSurface& surface, bool landscape) {
  BitmapInfoHeader* header = surface.GetBitmapInfoHeader();
  CApiRenderHelper* helper = core.GetRenderHelper();
  if (!header || !helper) return nullptr;

  const BitmapInfoHeader ownHeader = *header;
  if (CApiSurface* page = core.GetPageSurface()) CopyFormat(*page, surface, *header);
  // Must come before HoldsPicture, which has to test the turned size: a page of 6600 by 5100 needs
  // a bitmap of at least 5100 by 6600.
  if (landscape) std::swap(header->biWidth, header->biHeight);

  helper->PrepareGdiDrawing();
  auto* bitmap = static_cast<HBITMAP>(surface.GetBitmapHandle());
  if (!bitmap || !surface.GetBits() || !HoldsPicture(bitmap, *header)) {
    *header = ownHeader;
    return nullptr;
  }
  // Not biSizeImage bytes: that is the page's size, whose rows are padded differently when turned.
  std::fill_n(surface.GetBits(), int64_t{surface.GetStride()} * header->biHeight, kWhiteByte);
  return bitmap;
}

}  // namespace

void CPDLInit::DrawGdiStartPage(CApiDriverCore& core, CApiSurface* surface) {
  TraceScope trace("CPDLInit::DrawGdiStartPage");
  if (!surface) return;

  const uint32_t orientationIndex = PageStateOf(core).orientationIndex;
  const bool landscape =
      SettingsOf(core).GetOrientationClass(orientationIndex) == PageOrientation::Landscape;
  Size page{};
  SettingsOf(core).GetPageSizePixels(orientationIndex, &page);
  // Goes with the swap of the header in PrepareSurface. If only one of the two were done, the
  // layout would be scaled for a sheet of another shape than the bitmap.
  if (landscape) std::swap(page.width, page.height);

  HBITMAP bitmap = PrepareSurface(core, *surface, landscape);
  if (!bitmap) return;
  const win32::MemoryDc dc(CreateCompatibleDC(nullptr));
  const Selection selection(dc.get(), bitmap);
  // Without the bitmap, drawing would land in the device context's own one-pixel bitmap. The
  // surface is white by now, so the sheet stays blank.
  if (!selection.Succeeded()) return;

  NoticePainter(*this, core, dc.get(), page).Paint();
  // GDI may hold drawing back, and the caller reads the pixels directly.
  GdiFlush();
}

}  // namespace voxmod
