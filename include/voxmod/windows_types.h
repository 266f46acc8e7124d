// The project's own mirrors of the Windows records and codes that cross the boundary. They have
// the layout of their namesakes, so a core may cast between the two.

#pragma once

#include <cstdint>

namespace voxmod {

// Device pixels; x grows to the right and y downwards.
struct Point {
  int32_t x;
  int32_t y;

  friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int32_t width;
  int32_t height;

  friend constexpr bool operator==(const Size&, const Size&) = default;
};

// The right and bottom edges lie outside the rectangle.
struct Rect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// COLORREF.
struct Color {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  uint8_t reserved = 0;

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kBlack{0x00, 0x00, 0x00};
inline constexpr Color kWhite{0xFF, 0xFF, 0xFF};

// RGBQUAD: an entry of a bitmap's colour table.
struct PaletteEntry {
  uint8_t blue;
  uint8_t green;
  uint8_t red;
  uint8_t reserved = 0;

  friend constexpr bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

// SYSTEMTIME.
struct SystemTime {
  uint16_t wYear;
  uint16_t wMonth;
  uint16_t wDayOfWeek;
  uint16_t wDay;
  uint16_t wHour;
  uint16_t wMinute;
  uint16_t wSecond;
  uint16_t wMilliseconds;
};

enum class BitmapCompression : uint32_t { Rgb = 0, BitFields = 3, Jpeg = 4 };

// BITMAPINFOHEADER.
struct BitmapInfoHeader {
  uint32_t biSize;
  int32_t biWidth;
  int32_t biHeight;
  uint16_t biPlanes;
  uint16_t biBitCount;
  BitmapCompression biCompression;
  uint32_t biSizeImage;
  int32_t biXPelsPerMeter;
  int32_t biYPelsPerMeter;
  uint32_t biClrUsed;  // Entries of the colour table; 0 means one for every pixel value.
  uint32_t biClrImportant;
};

enum class BrushStyle : uint32_t { Solid = 0, Hatched = 2, DibPattern = 6 };

// LOGBRUSH.
struct LogBrush {
  BrushStyle lbStyle;
  Color lbColor;
  // Hatched: the hatch index. DibPattern: the address of the pattern's BitmapInfoHeader.
  uint64_t lbHatch;
};

enum class RegionType : uint32_t { Rectangles = 1 };

// RGNDATAHEADER. The region's nCount rectangles begin dwSize bytes after its start.
struct RegionData {
  uint32_t dwSize;
  RegionType iType;
  uint32_t nCount;
  uint32_t nRgnSize;
  Rect rcBound;
};

// The DMPAPER codes, and from 257 on the driver's own forms.
enum class Paper : uint16_t {
  Letter = 1,
  Tabloid = 3,
  Ledger = 4,
  Legal = 5,
  Statement = 6,
  Executive = 7,
  A3 = 8,
  A4 = 9,
  A5 = 11,
  B4 = 12,
  B5 = 13,
  Folio = 14,
  Envelope9 = 19,
  Envelope10 = 20,
  EnvelopeDL = 27,
  EnvelopeC5 = 28,
  EnvelopeC4 = 30,
  EnvelopeC6 = 31,
  EnvelopeMonarch = 37,
  EnvelopePersonal = 38,
  Postcard = 43,
  EnvelopeKaku2 = 71,
  EnvelopeChou3 = 73,
  EnvelopeChou4 = 74,
  DoublePostcard = 82,
  EnvelopeYou4 = 91,
  User = 256,
  A6 = 257,
  B6 = 258,
  IsoB5 = 259,
  Envelope6 = 260,
  StockForm = 266,
  Hagaki = 267,
  OufukuHagaki = 268,
  Youkei2 = 279,
  Youkei4 = 280,
  OficioII = 281,
  A3Wide = 283,
  LedgerWide = 284,
  Sheet12x18 = 285,
  Roc8K = 286,
  Roc16K = 287,
  // The printer has no name for these four; their size comes from the form table.
  SizedForm1 = 288,
  SizedForm2 = 289,
  SizedForm3 = 290,
  SizedForm4 = 291,
  Foolscap = 292,
  EnvelopeYounaga3 = 540,
  Custom = 541,
};

// The DMBIN codes. The driver's own sources, from 257 on, go by their numbers.
enum class PaperSource : int16_t {
  None = 0,
  Upper = 1,
  Lower = 2,
  Middle = 3,
  Manual = 4,
  Envelope = 5,
  Auto = 7,
  LargeCapacity = 11,
  Cassette = 14,
  FormSource = 15,
};

// The DMMEDIA codes, and from 257 on the driver's own media types.
enum class MediaType : uint32_t {
  Default = 0,
  Plain = 1,
  Transparency = 2,
  Bond = 257,
  Recycled = 258,
  Vellum = 259,
  Rough = 260,
  Letterhead = 261,
  Color = 262,
  Prepunched = 263,
  Envelope = 264,
  CardStock = 265,
  Custom1 = 266,
  Custom2 = 267,
  Custom3 = 268,
  Custom4 = 269,
  Custom5 = 270,
  Custom6 = 271,
  Custom7 = 272,
  Custom8 = 273,
  IndexTabs = 274,
  Labels = 276,
  Preprinted = 277,
  Auto = 284,
  AutoSelect = 285,
  Coated = 286,
  SecondSide = 287,
  Thick = 288,
  Fine = 289,
  Unspecified = 290,
};

// DMORIENT. None stands where no orientation is recorded.
enum class PageOrientation : uint16_t { None = 0, Portrait = 1, Landscape = 2 };

// DMDUP.
enum class DuplexMode : uint16_t { Simplex = 1, LongEdge = 2, ShortEdge = 3 };

// DMTT.
enum class TrueTypeOption : int16_t { Bitmap = 1, Download = 2, Substitute = 3, Outline = 4 };

// The bit of DevMode::dmFields that says that dmCollate is valid.
inline constexpr uint32_t kDevModeCollate = 0x8000;

// DEVMODEW, in its form for printers.
struct DevMode {
  char16_t dmDeviceName[32];
  uint16_t dmSpecVersion;
  uint16_t dmDriverVersion;
  uint16_t dmSize;
  uint16_t dmDriverExtra;
  uint32_t dmFields;
  PageOrientation dmOrientation;
  Paper dmPaperSize;
  int16_t dmPaperLength;
  int16_t dmPaperWidth;
  int16_t dmScale;
  int16_t dmCopies;
  PaperSource dmDefaultSource;
  int16_t dmPrintQuality;  // Dots per inch.
  int16_t dmColor;
  DuplexMode dmDuplex;
  int16_t dmYResolution;
  TrueTypeOption dmTTOption;
  int16_t dmCollate;
  char16_t dmFormName[32];
  uint16_t dmLogPixels;
  uint32_t dmBitsPerPel;
  uint32_t dmPelsWidth;
  uint32_t dmPelsHeight;
  uint32_t dmNup;
  uint32_t dmDisplayFrequency;
  uint32_t dmICMMethod;
  uint32_t dmICMIntent;
  MediaType dmMediaType;
  uint32_t dmDitherType;
  uint32_t dmReserved1;
  uint32_t dmReserved2;
  uint32_t dmPanningWidth;
  uint32_t dmPanningHeight;

  constexpr bool AsksCollation() const {
    return dmCollate != 0 && (dmFields & kDevModeCollate) != 0;
  }
  constexpr bool AsksDuplex() const {
    return dmDuplex == DuplexMode::LongEdge || dmDuplex == DuplexMode::ShortEdge;
  }
};

// The character sets of a font.
enum class Charset : uint8_t {
  Ansi = 0,
  Default = 1,
  Symbol = 2,
  ShiftJis = 128,
  Hangul = 129,
  Johab = 130,
  Gb2312 = 134,
  Big5 = 136,
  Greek = 161,
  Turkish = 162,
  Vietnamese = 163,
  Arabic = 178,
  Baltic = 186,
  Russian = 204,
  Thai = 222,
  EastEurope = 238,
};

// The low byte of a user-interface language code: the primary language identifier, except that
// the driver gives each of the two Chinese scripts a number of its own.
enum class Language : uint8_t {
  Arabic = 1,
  Bulgarian = 2,
  Catalan = 3,
  Czech = 5,
  Danish = 6,
  German = 7,
  Greek = 8,
  English = 9,
  Spanish = 10,
  Finnish = 11,
  French = 12,
  Hebrew = 13,
  Hungarian = 14,
  Italian = 16,
  Japanese = 17,
  Korean = 18,
  Dutch = 19,
  Norwegian = 20,
  Polish = 21,
  Portuguese = 22,
  Romanian = 24,
  Russian = 25,
  Slovak = 27,
  Swedish = 29,
  Thai = 30,
  Turkish = 31,
  Lithuanian = 39,
  Persian = 41,
  Vietnamese = 42,
  SimplifiedChinese = 192,
  TraditionalChinese = 193,
};

// The predefined registry keys, by the values of their handles.
enum class PredefinedKey : uint32_t { CurrentUser = 0x80000001, LocalMachine = 0x80000002 };

}  // namespace voxmod
