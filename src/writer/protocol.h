// The vocabulary of the PCL XL protocol, as far as the writer speaks it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace voxmod {

// Data-type tags and the prefixes of attribute identifiers and embedded data.
enum class Tag : uint8_t {
  UByte = 0xC0,
  UInt16 = 0xC1,
  SInt16 = 0xC3,
  Real32 = 0xC5,
  UByteArray = 0xC8,
  UInt16Array = 0xC9,
  SInt16Array = 0xCB,
  UInt16XY = 0xD1,
  UInt32XY = 0xD2,
  SInt16XY = 0xD3,
  Real32XY = 0xD5,
  SInt16Box = 0xE3,
  AttrUByte = 0xF8,
  DataLength = 0xFA,
  DataLengthByte = 0xFB,
};

enum class Op : uint8_t {
  BeginSession = 0x41,
  EndSession = 0x42,
  BeginPage = 0x43,
  EndPage = 0x44,
  Comment = 0x47,
  OpenDataSource = 0x48,
  CloseDataSource = 0x49,
  BeginFontHeader = 0x4F,
  ReadFontHeader = 0x50,
  EndFontHeader = 0x51,
  BeginChar = 0x52,
  ReadChar = 0x53,
  EndChar = 0x54,
  RemoveFont = 0x55,
  SetCharAttributes = 0x56,
  SetClipReplace = 0x62,
  SetBrushSource = 0x63,
  SetCharAngle = 0x64,
  SetCharScale = 0x65,
  SetCharShear = 0x66,
  SetClipIntersect = 0x67,
  SetClipRectangle = 0x68,
  SetClipToPage = 0x69,
  SetColorSpace = 0x6A,
  SetCursor = 0x6B,
  SetCursorRel = 0x6C,
  SetHalftoneMethod = 0x6D,
  SetFillMode = 0x6E,
  SetFont = 0x6F,
  SetLineDash = 0x70,
  SetLineCap = 0x71,
  SetLineJoin = 0x72,
  SetMiterLimit = 0x73,
  SetPageDefaultCTM = 0x74,
  SetPageOrigin = 0x75,
  SetPageRotation = 0x76,
  SetPageScale = 0x77,
  SetPaintTxMode = 0x78,
  SetPenSource = 0x79,
  SetPenWidth = 0x7A,
  SetROP = 0x7B,
  SetSourceTxMode = 0x7C,
  SetCharBoldValue = 0x7D,
  SetClipMode = 0x7F,
  SetPathToClip = 0x80,
  SetCharSubMode = 0x81,
  CloseSubPath = 0x84,
  NewPath = 0x85,
  PaintPath = 0x86,
  ArcPath = 0x91,
  BezierPath = 0x93,
  BezierRelPath = 0x95,
  ChordPath = 0x97,
  EllipsePath = 0x99,
  LinePath = 0x9B,
  LineRelPath = 0x9D,
  PiePath = 0x9F,
  Rectangle = 0xA0,
  RectanglePath = 0xA1,
  Text = 0xA8,
  BeginImage = 0xB0,
  ReadImage = 0xB1,
  EndImage = 0xB2,
  BeginRastPattern = 0xB3,
  ReadRastPattern = 0xB4,
  EndRastPattern = 0xB5,
  BeginScan = 0xB6,
  EndScan = 0xB8,
  ScanLineRel = 0xB9,
  PassThrough = 0xBF,
};

enum class Attr : uint8_t {
  PaletteDepth = 0x02,
  ColorSpace = 0x03,
  NullBrush = 0x04,
  NullPen = 0x05,
  PaletteData = 0x06,
  PatternSelectID = 0x08,
  GrayLevel = 0x09,
  RGBColor = 0x0B,
  PatternOrigin = 0x0C,
  NewDestinationSize = 0x0D,
  DeviceMatrix = 0x21,
  DitherMatrixDataType = 0x22,
  DitherOrigin = 0x23,
  MediaSize = 0x25,
  MediaSource = 0x26,
  MediaType = 0x27,
  Orientation = 0x28,
  PageAngle = 0x29,
  PageOrigin = 0x2A,
  PageScale = 0x2B,
  ROP3 = 0x2C,
  TxMode = 0x2D,
  CustomMediaSize = 0x2F,
  CustomMediaSizeUnits = 0x30,
  PageCopies = 0x31,
  DitherMatrixSize = 0x32,
  DitherMatrixDepth = 0x33,
  SimplexPageMode = 0x34,
  DuplexPageMode = 0x35,
  DuplexPageSide = 0x36,
  BoundingBox = 0x42,
  DashOffset = 0x43,
  EndPoint = 0x45,
  FillMode = 0x46,
  LineCapStyle = 0x47,
  LineJoinStyle = 0x48,
  MiterLength = 0x49,
  LineDashStyle = 0x4A,
  PenWidth = 0x4B,
  Point = 0x4C,
  NumberOfPoints = 0x4D,
  SolidLine = 0x4E,
  StartPoint = 0x4F,
  PointType = 0x50,
  ControlPoint1 = 0x51,
  ControlPoint2 = 0x52,
  ClipRegion = 0x53,
  ClipMode = 0x54,
  ColorDepth = 0x62,
  BlockHeight = 0x63,
  ColorMapping = 0x64,
  CompressMode = 0x65,
  DestinationSize = 0x67,
  PatternPersistence = 0x68,
  PatternDefineID = 0x69,
  SourceHeight = 0x6B,
  SourceWidth = 0x6C,
  StartLine = 0x6D,
  NumberOfScanLines = 0x73,
  CommentData = 0x81,
  DataOrg = 0x82,
  Measure = 0x86,
  SourceType = 0x88,
  UnitsPerMeasure = 0x89,
  ErrorReport = 0x8F,
  CharAngle = 0xA1,
  CharCode = 0xA2,
  CharDataSize = 0xA3,
  CharScale = 0xA4,
  CharShear = 0xA5,
  CharSize = 0xA6,
  FontHeaderLength = 0xA7,
  FontName = 0xA8,
  FontFormat = 0xA9,
  SymbolSet = 0xAA,
  TextData = 0xAB,
  CharSubModeArray = 0xAC,
  WritingMode = 0xAD,
  XSpacingData = 0xAF,
  YSpacingData = 0xB0,
  CharBoldValue = 0xB1,
};

// Attribute values. An enumerator named Unset is not the protocol's: setting it sends nothing and
// makes the writer forget what the printer holds, so that the next real value is sent.

enum class Measure : uint8_t { Inch, Millimeter, TenthsOfAMillimeter };
enum class ErrorReport : uint8_t { None, BackChannel, ErrorPage, BackChannelAndErrorPage };
enum class SourceType : uint8_t { Default };
enum class DataOrg : uint8_t { HighByteFirst, LowByteFirst };

// Simplex stands for the SimplexPageMode attribute, the others are values of DuplexPageMode.
enum class DuplexBinding : int16_t { Simplex = -1, Horizontal = 0, Vertical = 1 };
enum class MediaSide : uint8_t { Front, Back };

enum class ColorSpace : uint8_t { Unset, Gray, Rgb };
enum class ColorDepth : uint8_t { Bits1, Bits4, Bits8 };
enum class ColorMapping : uint8_t { Direct, Indexed };
enum class Compression : uint8_t { None, RunLength, Jpeg, DeltaRow };
enum class Persistence : uint8_t { Temporary, Page, Session };
enum class DataType : uint8_t { UByte, SByte, UInt16, SInt16 };

enum class FillMode : uint8_t { NonZeroWinding, EvenOdd, Unset };
enum class ClipMode : uint8_t { NonZeroWinding, EvenOdd, Unset };
enum class ClipRegion : uint8_t { Interior, Exterior };
enum class TxMode : uint8_t { Opaque, Transparent, Unset };
enum class LineCap : uint8_t { Butt, Round, Square, Triangle, Unset };
enum class LineJoin : uint8_t { Miter, Round, Bevel, None, Unset };
enum class WritingMode : uint8_t { Horizontal, Vertical };

// Orientations and media sources are plain numbers, because the page setup computes with them.
inline constexpr uint8_t kPortrait = 0;
inline constexpr uint8_t kLandscape = 1;
inline constexpr uint8_t kReversePortrait = 2;
inline constexpr uint8_t kReverseLandscape = 3;
inline constexpr uint8_t kDefaultSource = 0;
inline constexpr uint8_t kAutoSelect = 1;

// What Unset is for a character angle, bold value or size.
inline constexpr float kUnsetReal = -3.4e38F;

// The raster operation that a page starts with: brush OR source.
inline constexpr uint8_t kDefaultRop = 0xFC;

// Array lengths, point counts and glyph sizes are 16-bit numbers in the stream.
inline constexpr size_t kMaxCount = UINT16_MAX;

}  // namespace voxmod
