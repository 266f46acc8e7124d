/*
 * Settles how one run of text is printed, from the job's TrueType option, the font and the codes.
 * GetTextMode hands the run to a function for that option, which returns nothing when the option
 * alone does not settle the matter; ModeForFont then decides. Order counts, because the record is
 * const but its font description is not: a substitute given, or a residence taken away, is seen by
 * the tests that follow and by whoever sends the run.
 */
#include "text/text_mode.h"

#include <algorithm>
#include <array>
#include <optional>

#include "common/records.h"
#include "common/resolution.h"
#include "common/table.h"
#include "jobcontrol/core/module_settings.h"
#include "platform/platform.h"
#include "text/device_fonts.h"
#include "text/substitution.h"
#include "text/text_attributes.h"
#include "text/text_run.h"
#include "text/truetype_data.h"
#include "writer/charsets.h"

namespace voxmod {
namespace {

// From these heights on, in points, text is large.
struct LargeHeights {
  float plain;
  float bold;
};
constexpr LargeHeights kLargeHeights{72, 40};
constexpr LargeHeights kFineLargeHeights{40, 32};
constexpr float kLargeDistortedHeight = 36;

constexpr Charset kFarEasternCharsets[] = {Charset::ShiftJis, Charset::Hangul, Charset::Gb2312,
                                           Charset::Big5};
constexpr uint32_t kFarEasternCodePages[] = {932, 936, 949, 950};

constexpr uint16_t kFirstEudc = 0xE000;
constexpr CodeValue<Charset, uint16_t> kLastEudc[] = {
    {Charset::ShiftJis, 0xE757},
    {Charset::Hangul, 0xE0BB},
    {Charset::Gb2312, 0xEDE7},
    {Charset::Big5, 0xF848},
};

// Narrowed while compiling, because the switch is read for every run.
constexpr auto kNarrowSharedFilesKey = [] {
  // One element more than the key has, and zeroed, so the copy ends in a terminator.
  std::array<char, kSharedFilesKey.size() + 1> key{};
  std::ranges::copy(kSharedFilesKey, key.begin());
  return key;
}();

bool IsOutlineFontDisabled(CApiDriverCore& core) {
  uint32_t value = 0;
  uint32_t size = sizeof(value);
  return core.ReadRegistryValue(PredefinedKey::LocalMachine, kNarrowSharedFilesKey.data(),
                                "DisableOutlineFont", &value, &size) &&
         value != 0;
}

bool IsLarge(const FontDesc& font, const DevMode& devMode) {
  const LargeHeights& heights =
      devMode.dmYResolution == kFineResolution ? kFineLargeHeights : kLargeHeights;
  // Simulated bold counts as large sooner. Away from the fine resolution, a font of 50 points is
  // large when its bold is simulated (50 >= 40) but not when plain (50 < 72), unless it is
  // stretched or squeezed, where 36 is enough.
  if (font.height >= (font.flags.simulatesBold ? heights.bold : heights.plain)) return true;
  return font.height >= kLargeDistortedHeight && GetHorizontalScale(font, devMode) != 1;
}

TextMode BitmapMode(const FontDesc& font, const DevMode& devMode) {
  return IsLarge(font, devMode) ? TextMode::LargeBitmap : TextMode::Bitmap;
}

// The core also describes a resident font by its number alone.
bool IsNamelessResident(const FontDesc& font) {
  return font.faceName == nullptr && font.deviceFontId != 0;
}

bool HasNoResidence(const FontDesc& font) {
  return !font.flags.deviceFont && font.deviceFontId == 0;
}

bool IsFarEastern(const FontDesc& font) {
  return IsOneOf(font.charset, kFarEasternCharsets) ||
         IsOneOf(GetPlatform().AnsiCodePage(), kFarEasternCodePages);
}

// The name that the system gives a font that came embedded in the document.
bool IsTemporaryFace(std::u16string_view face) {
  return face.ends_with(u".tmp") || face.ends_with(u".TMP");
}

bool HasUnconvertibleCode(const TextOutRecord& record) {
  const uint32_t codePage = GetFontCodePage(record.font);
  return std::ranges::any_of(CodesOf(record), [codePage](uint16_t code) {
    // '?' stands for a failed conversion and for a real question mark alike, so the code itself is
    // tested too.
    return ToMultiByteCode(codePage, code) == '?' && static_cast<uint8_t>(code) != '?';
  });
}

// Whether a Shift-JIS run is beyond the printer's own fonts.
bool NeedsShiftJisBitmaps(const TextOutRecord& record, const DevMode& devMode) {
  constexpr int32_t kRightAngle = 900;
  const FontDesc& font = DescOf(record);
  // This applies to resident fonts as well; the tests after it concern just fonts without
  // residence. Escapement is in tenths of a degree, so 2700 leaves no remainder and passes, while
  // 450 needs bitmaps.
  if (HasUnconvertibleCode(record)) return true;
  return HasNoResidence(font) &&
         (IsVerticalFace(CoreText(font.faceName)) || font.escapement % kRightAngle != 0 ||
          GetHorizontalScale(font, devMode) != 1);
}

std::optional<TextMode> ModeForDownloadOption(CApiDriverCore& core, const TextOutRecord& record,
                                              TextMode asked) {
  const FontDesc& font = DescOf(record);
  if (record.glyphIndices == nullptr && !IsNamelessResident(font)) return TextMode::Bitmap;
  // The switch comes before both answers below, so with it set even a nameless resident font is
  // left to ModeForFont.
  if (IsOutlineFontDisabled(core)) return std::nullopt;
  if (IsNamelessResident(font)) return TextMode::Resident;
  return font.flags.trueType ? std::optional(asked) : std::nullopt;
}

std::optional<TextMode> ModeForSubstituteOption(CApiDriverCore& core, const TextOutRecord& record,
                                                std::vector<uint8_t>& tableBuffer) {
  FontDesc& font = DescOf(record);
  const DevMode& devMode = DevModeOf(core);
  const bool shiftJis = font.charset == Charset::ShiftJis;
  const bool needsBitmaps =
      shiftJis ? NeedsShiftJisBitmaps(record, devMode)
               : record.foreMix == kTransparentText && font.charset != Charset::Ansi;
  if (needsBitmaps) {
    const TextMode mode = BitmapMode(font, devMode);
    MakeNonResident(font);
    return mode;
  }
  // The codes are glyph indices here, not characters, so no device font is looked for.
  if (font.flags.glyphIndices) return std::nullopt;

  SubstituteDeviceFont(SettingsOf(core), font, tableBuffer);
  if (!font.IsResident()) return std::nullopt;
  const std::span<const uint16_t> codes = CodesOf(record);
  // The first code speaks for the whole run: with a named font outside Shift-JIS, a run that
  // starts with 'A' (0x41) stays resident, and one that starts with 0x4E00 is downloaded. The test
  // for an empty run must come before front().
  if (shiftJis || font.faceName == nullptr || codes.empty() || IsSingleByte(codes.front())) {
    return TextMode::Resident;
  }
  MakeNonResident(font);
  return TextMode::Download;
}

// For a run that the job's option alone does not settle.
TextMode ModeForFont(CApiDriverCore& core, const TextOutRecord& record, TextMode mode) {
  const FontDesc& font = DescOf(record);
  const DevMode& devMode = DevModeOf(core);
  if (font.IsResident()) return TextMode::Resident;
  if (!font.flags.deviceFont && IsLarge(font, devMode)) return TextMode::LargeBitmap;
  if (!font.flags.trueType) return TextMode::Bitmap;
  if (PrintsWithBitmapFontData(SettingsOf(core))) return BitmapMode(font, devMode);

  // IsResident was false above, so the wish for a resident font cannot be met: bare glyph indices
  // are downloaded, other runs become outlines, and Far Eastern ones bitmaps.
  if (mode == TextMode::Resident) {
    const bool plainIndices = font.flags.glyphIndices && HasNoResidence(font);
    if (!plainIndices && IsFarEastern(font)) return BitmapMode(font, devMode);
    mode = plainIndices ? TextMode::Download : TextMode::Outline;
  }
  // These overrule Download and Outline alike, the two modes that can reach this line.
  const bool needsBitmaps = font.charset == Charset::Hangul || HasEudcOrMissingGlyph(record) ||
                            IsTemporaryFace(CoreText(font.faceName));
  return needsBitmaps ? TextMode::Bitmap : mode;
}

}  // namespace

TextMode GetTextMode(CApiDriverCore& core, const TextOutRecord& record,
                     std::vector<uint8_t>& tableBuffer) {
  const auto asked = static_cast<TextMode>(DevModeOf(core).dmTTOption);
  std::optional<TextMode> mode;
  if (asked == TextMode::Download || asked == TextMode::Outline) {
    mode = ModeForDownloadOption(core, record, asked);
  } else if (asked == TextMode::Resident) {
    mode = ModeForSubstituteOption(core, record, tableBuffer);
  } else {
    // Here a device font still prints as resident, provided that the run brings no glyph indices.
    const bool resident = record.glyphIndices == nullptr && DescOf(record).flags.deviceFont;
    mode = resident ? TextMode::Resident : TextMode::Bitmap;
  }
  return mode ? *mode : ModeForFont(core, record, asked);
}

bool HasEudcOrMissingGlyph(const TextOutRecord& record) {
  const FontDesc& font = DescOf(record);
  if (font.flags.deviceFont) return false;
  const auto hasCodeIn = [&record](uint16_t first, uint16_t last) {
    return std::ranges::any_of(CodesOf(record),
                               [=](uint16_t code) { return code >= first && code <= last; });
  };

  // Without glyph indices the codes are characters, and a charset with no entry has no
  // user-defined range. In Hangul 0xE0BB is a hit and 0xE0BC is not. A simulated italic takes this
  // way whatever its codes are.
  if (!font.flags.glyphIndices || font.flags.simulatesItalic) {
    const std::optional<uint16_t> lastEudc = ValueOf(kLastEudc, font.charset);
    return lastEudc && hasCodeIn(kFirstEudc, *lastEudc);
  }
  const std::optional<uint16_t> glyphCount = ReadGlyphCount(*record.font);
  // Indices count from 0, so a font of 500 glyphs lacks index 500 and up. When the count cannot be
  // read, nothing is reported missing.
  return glyphCount && hasCodeIn(*glyphCount, UINT16_MAX);
}

bool IsMixedWidthVerticalText(CApiDriverSettings& settings, const TextOutRecord& record) {
  const FontDesc& font = DescOf(record);
  // For a device font outside Shift-JIS the face name is not consulted, and the widths alone
  // decide.
  const bool goesByFace = !font.flags.deviceFont || font.charset == Charset::ShiftJis;
  if (goesByFace && !IsVerticalFace(FaceOrFamilyName(settings, font))) return false;

  const uint32_t codePage = GetFontCodePage(record.font);
  const std::span<const uint16_t> codes = CodesOf(record);
  // The first stretch of equal width falls short of the run as soon as one character differs. An
  // empty run gives 0 against 0 and so is not mixed.
  return CountOfEqualWidth(codePage, codes) != codes.size();
}

}  // namespace voxmod
