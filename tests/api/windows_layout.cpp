// Proves at compile time that the mirrors in voxmod/windows_types.h are laid out and numbered like
// the records and codes of Windows.
#include <windows.h>

#include <bit>
#include <cstddef>

#include "voxmod/windows_types.h"

// Compares each mirrored record with its Windows counterpart, first as a whole and then field by
// field, and after that the numeric codes. Everything is a static_assert, so nothing runs: a
// mismatch stops the build at the line that names the record, field or code. Alignment is compared
// along with size because it decides where a record lands inside a larger one.
#define SAME_SIZE(Ours, Theirs) \
  static_assert(sizeof(Ours) == sizeof(Theirs) && alignof(Ours) == alignof(Theirs))
// Offset and size are compared but not the type, so a signed field passes against an unsigned one
// of the same width. This form takes two names, for mirrors that rename a field.
#define SAME_FIELD_AS(Ours, ours, Theirs, theirs)                   \
  static_assert(offsetof(Ours, ours) == offsetof(Theirs, theirs) && \
                sizeof(Ours::ours) == sizeof(Theirs::theirs))
#define SAME_FIELD(Ours, Theirs, field) SAME_FIELD_AS(Ours, field, Theirs, field)
// The cast lets scoped enumerators be compared with plain macros, and 64 bits hold both signed and
// unsigned 32-bit values unchanged.
#define SAME_CODE(ours, theirs) static_assert(static_cast<int64_t>(ours) == (theirs))

namespace voxmod {

SAME_SIZE(Point, POINT);
SAME_FIELD(Point, POINT, x);
SAME_FIELD(Point, POINT, y);

SAME_SIZE(Size, SIZE);
SAME_FIELD_AS(Size, width, SIZE, cx);
SAME_FIELD_AS(Size, height, SIZE, cy);

SAME_SIZE(Rect, RECT);
SAME_FIELD(Rect, RECT, left);
SAME_FIELD(Rect, RECT, top);
SAME_FIELD(Rect, RECT, right);
SAME_FIELD(Rect, RECT, bottom);

// RGBQUAD stores blue first, the reverse of the byte order in COLORREF, which is why PaletteEntry
// and Color are checked separately.
SAME_SIZE(PaletteEntry, RGBQUAD);
SAME_FIELD_AS(PaletteEntry, blue, RGBQUAD, rgbBlue);
SAME_FIELD_AS(PaletteEntry, green, RGBQUAD, rgbGreen);
SAME_FIELD_AS(PaletteEntry, red, RGBQUAD, rgbRed);
SAME_FIELD_AS(PaletteEntry, reserved, RGBQUAD, rgbReserved);

// The day of the week sits between month and day, so a mirror in plain calendar order would fail
// here.
SAME_SIZE(SystemTime, SYSTEMTIME);
SAME_FIELD(SystemTime, SYSTEMTIME, wYear);
SAME_FIELD(SystemTime, SYSTEMTIME, wMonth);
SAME_FIELD(SystemTime, SYSTEMTIME, wDayOfWeek);
SAME_FIELD(SystemTime, SYSTEMTIME, wDay);
SAME_FIELD(SystemTime, SYSTEMTIME, wHour);
SAME_FIELD(SystemTime, SYSTEMTIME, wMinute);
SAME_FIELD(SystemTime, SYSTEMTIME, wSecond);
SAME_FIELD(SystemTime, SYSTEMTIME, wMilliseconds);

SAME_SIZE(BitmapInfoHeader, BITMAPINFOHEADER);
SAME_FIELD(BitmapInfoHeader, BITMAPINFOHEADER, biSize);
SAME_FIELD(BitmapInfoHeader, BITMAPINFOHEADER, biWidth);
SAME_FIELD(BitmapInfoHeader, BITMAPINFOHEADER, biHeight);
SAME_FIELD(BitmapInfoHeader, BITMAPINFOHEADER, biPlanes);
SAME_FIELD(BitmapInfoHeader, BITMAPINFOHEADER, biBitCount);
SAME_FIELD(BitmapInfoHeader, BITMAPINFOHEADER, biCompression);
SAME_FIELD(BitmapInfoHeader, BITMAPINFOHEADER, biSizeImage);
SAME_FIELD(BitmapInfoHeader, BITMAPINFOHEADER, biXPelsPerMeter);
SAME_FIELD(BitmapInfoHeader, BITMAPINFOHEADER, biYPelsPerMeter);
SAME_FIELD(BitmapInfoHeader, BITMAPINFOHEADER, biClrUsed);
SAME_FIELD(BitmapInfoHeader, BITMAPINFOHEADER, biClrImportant);

// lbHatch is as wide as a pointer, so the size of this record depends on the platform: 16 bytes in
// a 64-bit build and 12 in a 32-bit one.
SAME_SIZE(LogBrush, LOGBRUSH);
SAME_FIELD(LogBrush, LOGBRUSH, lbStyle);
SAME_FIELD(LogBrush, LOGBRUSH, lbColor);
SAME_FIELD(LogBrush, LOGBRUSH, lbHatch);

// Only the header of the region data is compared. In Windows the rectangles follow it in memory,
// nCount of them.
SAME_SIZE(RegionData, RGNDATAHEADER);
SAME_FIELD(RegionData, RGNDATAHEADER, dwSize);
SAME_FIELD(RegionData, RGNDATAHEADER, iType);
SAME_FIELD(RegionData, RGNDATAHEADER, nCount);
SAME_FIELD(RegionData, RGNDATAHEADER, nRgnSize);
SAME_FIELD(RegionData, RGNDATAHEADER, rcBound);

// DEVMODEW keeps several of these fields in unions, for example dmNup, which shares its place with
// dmDisplayFlags. The offsets prove that the mirror has picked members lying where Windows has
// them.
SAME_SIZE(DevMode, DEVMODEW);
SAME_FIELD(DevMode, DEVMODEW, dmDeviceName);
SAME_FIELD(DevMode, DEVMODEW, dmSpecVersion);
SAME_FIELD(DevMode, DEVMODEW, dmDriverVersion);
SAME_FIELD(DevMode, DEVMODEW, dmSize);
SAME_FIELD(DevMode, DEVMODEW, dmDriverExtra);
SAME_FIELD(DevMode, DEVMODEW, dmFields);
SAME_FIELD(DevMode, DEVMODEW, dmOrientation);
SAME_FIELD(DevMode, DEVMODEW, dmPaperSize);
SAME_FIELD(DevMode, DEVMODEW, dmPaperLength);
SAME_FIELD(DevMode, DEVMODEW, dmPaperWidth);
SAME_FIELD(DevMode, DEVMODEW, dmScale);
SAME_FIELD(DevMode, DEVMODEW, dmCopies);
SAME_FIELD(DevMode, DEVMODEW, dmDefaultSource);
SAME_FIELD(DevMode, DEVMODEW, dmPrintQuality);
SAME_FIELD(DevMode, DEVMODEW, dmColor);
SAME_FIELD(DevMode, DEVMODEW, dmDuplex);
SAME_FIELD(DevMode, DEVMODEW, dmYResolution);
SAME_FIELD(DevMode, DEVMODEW, dmTTOption);
SAME_FIELD(DevMode, DEVMODEW, dmCollate);
SAME_FIELD(DevMode, DEVMODEW, dmFormName);
SAME_FIELD(DevMode, DEVMODEW, dmLogPixels);
SAME_FIELD(DevMode, DEVMODEW, dmBitsPerPel);
SAME_FIELD(DevMode, DEVMODEW, dmPelsWidth);
SAME_FIELD(DevMode, DEVMODEW, dmPelsHeight);
SAME_FIELD(DevMode, DEVMODEW, dmNup);
SAME_FIELD(DevMode, DEVMODEW, dmDisplayFrequency);
SAME_FIELD(DevMode, DEVMODEW, dmICMMethod);
SAME_FIELD(DevMode, DEVMODEW, dmICMIntent);
SAME_FIELD(DevMode, DEVMODEW, dmMediaType);
SAME_FIELD(DevMode, DEVMODEW, dmDitherType);
SAME_FIELD(DevMode, DEVMODEW, dmReserved1);
SAME_FIELD(DevMode, DEVMODEW, dmReserved2);
SAME_FIELD(DevMode, DEVMODEW, dmPanningWidth);
SAME_FIELD(DevMode, DEVMODEW, dmPanningHeight);

// Both sides are 0x00030201: red is the lowest byte and the top byte is zero. Three different
// values are used so that swapped channels would show.
static_assert(std::bit_cast<COLORREF>(Color{1, 2, 3}) == RGB(1, 2, 3));

SAME_CODE(BitmapCompression::Rgb, BI_RGB);
SAME_CODE(BitmapCompression::BitFields, BI_BITFIELDS);
SAME_CODE(BitmapCompression::Jpeg, BI_JPEG);
SAME_CODE(BrushStyle::Solid, BS_SOLID);
SAME_CODE(BrushStyle::Hatched, BS_HATCHED);
// The counterpart is the pointer form, BS_DIBPATTERNPT, whose number differs from that of
// BS_DIBPATTERN.
SAME_CODE(BrushStyle::DibPattern, BS_DIBPATTERNPT);
SAME_CODE(RegionType::Rectangles, RDH_RECTANGLES);
SAME_CODE(PageOrientation::Portrait, DMORIENT_PORTRAIT);
SAME_CODE(PageOrientation::Landscape, DMORIENT_LANDSCAPE);
SAME_CODE(DuplexMode::Simplex, DMDUP_SIMPLEX);
// Windows names duplex modes by the direction of the binding: vertical is the long edge and
// horizontal the short one.
SAME_CODE(DuplexMode::LongEdge, DMDUP_VERTICAL);
SAME_CODE(DuplexMode::ShortEdge, DMDUP_HORIZONTAL);
SAME_CODE(TrueTypeOption::Bitmap, DMTT_BITMAP);
SAME_CODE(TrueTypeOption::Download, DMTT_DOWNLOAD);
SAME_CODE(TrueTypeOption::Substitute, DMTT_SUBDEV);
SAME_CODE(TrueTypeOption::Outline, DMTT_DOWNLOAD_OUTLINE);
// This one is a bit of dmFields, which tells that dmCollate holds a value, and not a value of
// dmCollate itself.
SAME_CODE(kDevModeCollate, DM_COLLATE);

}  // namespace voxmod
