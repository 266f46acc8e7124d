// The objects and records of the core's drawing calls. They are valid until the call returns, and
// coordinates are device pixels from the top left corner of the printable area.

#pragma once

#include <cstdint>

#include "voxmod/object.h"
#include "voxmod/windows_types.h"

namespace voxmod {

// A rectangle by its corner and size. As a destination, a negative size mirrors the picture.
struct Area {
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;

  friend constexpr bool operator==(const Area&, const Area&) = default;
};

// The ROP2 codes that are treated apart; the others of 1 to 16 go by their numbers.
enum class MixMode : uint32_t { Black = 1, NoOperation = 11, CopyPen = 13, White = 16 };

// A Windows raster operation code.
struct RasterOp {
  uint32_t code;

  static constexpr RasterOp FromRop3(uint8_t rop3) { return {uint32_t{rop3} << 16}; }
  constexpr uint8_t Rop3() const { return static_cast<uint8_t>(code >> 16); }

  friend constexpr bool operator==(const RasterOp&, const RasterOp&) = default;
};

inline constexpr RasterOp kSourceCopy{0x00CC0020};

// A bitmap, or a JPEG stream of biSizeImage bytes.
class CApiSurface : public CApiObject {
 public:
  virtual BitmapInfoHeader* GetBitmapInfoHeader() = 0;  // Slot 1.
  // biHeight rows of GetStride bytes, the bottom row first. Null when the surface has none.
  virtual uint8_t* GetBits() = 0;  // Slot 2.
  // A multiple of 4.
  virtual int32_t GetStride() = 0;            // Slot 3.
  virtual PaletteEntry* GetColorTable() = 0;  // Slot 4.
  // The HBITMAP that shares the bits, or null.
  virtual void* GetBitmapHandle() = 0;  // Slot 5.

 protected:
  ~CApiSurface() = default;
};

// The flags of a PathRecord. A record that names no figure is a run of straight lines.
inline constexpr uint32_t FLAG_PATH_BEZIERS = 0x0004;       // Three points for each curve.
inline constexpr uint32_t FLAG_PATH_ELLIPSE = 0x0008;       // Two corners of the bounding box.
inline constexpr uint32_t FLAG_PATH_BEGINSUBPATH = 0x0010;  // At the first point.
inline constexpr uint32_t FLAG_PATH_CLOSEFIGURE = 0x0080;   // After the last point.
inline constexpr uint32_t FLAG_PATH_END_FIGURE = 0x0100;    // The last record of the path.
// These three have five points: two corners of the box, the start, the end and an unused one.
inline constexpr uint32_t FLAG_PATH_ARC = 0x2000;
inline constexpr uint32_t FLAG_PATH_CHORD = 0x4000;
inline constexpr uint32_t FLAG_PATH_PIE = 0x8000;

// The head of one step of a path. Its points follow it, and the next record follows them.
struct PathRecord {
  uint32_t flags;
  uint32_t count;

  constexpr bool Has(uint32_t flag) const { return (flags & flag) != 0; }
  Point* Points() { return reinterpret_cast<Point*>(this + 1); }
  const Point* Points() const { return reinterpret_cast<const Point*>(this + 1); }
  // Null after the last record.
  const PathRecord* Next() const {
    if (Has(FLAG_PATH_END_FIGURE)) return nullptr;
    return reinterpret_cast<const PathRecord*>(Points() + count);
  }
};

class CApiPath : public CApiObject {
 public:
  virtual void Rewind() = 0;  // Slot 1.
  // Null for an empty path.
  virtual PathRecord* GetFirstRecord() = 0;  // Slot 2.

 protected:
  ~CApiPath() = default;
};

// One rectangle, a list of rectangles, or the even-odd interior of a path.
class CApiClip : public CApiObject {
 public:
  // Equal identifiers mean the same clip. A negative one says nothing about it.
  virtual int32_t GetId() = 0;                     // Slot 1.
  virtual bool IsRectangle() = 0;                  // Slot 2.
  virtual const Rect* GetRectangle() = 0;          // Slot 3.
  virtual const RegionData* GetRegionData() = 0;   // Slot 4.
  virtual bool IsPathClip() = 0;                   // Slot 5.
  virtual void RewindPath() = 0;                   // Slot 6.
  virtual const PathRecord* GetPathRecords() = 0;  // Slot 7.
  // The box that a pattern blit under this clip paints; false when there is nothing to paint.
  virtual bool GetBounds(Rect* bounds) = 0;  // Slot 8.

 protected:
  ~CApiClip() = default;
};

class CApiBrush : public CApiObject {
 public:
  virtual LogBrush* GetLogBrush() = 0;  // Slot 1.
  virtual bool IsHatch() = 0;           // Slot 2.
  // A pattern that is already at the device's resolution.
  virtual bool IsFixedSizePattern() = 0;  // Slot 3.
  // Draws the hatch into the brush's own bitmap: its lines in entry 0, its gaps in entry 1.
  virtual bool RenderHatch(int32_t width, int32_t height, uint32_t flags, uint16_t planes,
                           uint16_t bitCount) = 0;  // Slot 4.
  virtual const BitmapInfoHeader* GetHatchBitmap(uint16_t planes, uint16_t bitCount, int32_t width,
                                                 int32_t height, uint32_t flags) = 0;  // Slot 5.
  // The rows of the hatch or pattern, the bottom row first, each a multiple of 4 bytes.
  virtual const uint8_t* GetBits() = 0;  // Slot 6.
  // Unlike a surface's colour table, this one has red first.
  virtual Color* GetPalette() = 0;            // Slot 7.
  virtual void GetOrigin(Point* origin) = 0;  // Slot 8.

 protected:
  ~CApiBrush() = default;
};

enum class PenDash : uint32_t {
  Solid = 0,
  Dash = 1,
  Dot = 2,
  DashDot = 3,
  DashDotDot = 4,
  Null = 5,
  UserStyle = 7,
};
enum class PenCap : uint32_t { Round = 0, Square = 1, Flat = 2 };
enum class PenJoin : uint32_t { Round = 0, Bevel = 1, Miter = 2 };

// A Windows pen style word.
struct PenStyle {
  PenDash dash : 4;  // Bit 0.
  uint32_t reservedLow : 4;
  PenCap cap : 4;          // Bit 8.
  PenJoin join : 4;        // Bit 12.
  uint32_t geometric : 1;  // Bit 16.
  uint32_t reservedMiddle : 4;
  uint32_t gapFirst : 1;  // Bit 21: the first entry of a user style is a gap.
  uint32_t reservedHigh : 10;

  friend constexpr bool operator==(const PenStyle&, const PenStyle&) = default;
};

class CApiPen : public CApiObject {
 public:
  virtual void GetStyle(PenStyle* style) = 0;  // Slot 1.
  virtual uint32_t GetWidth() = 0;             // Slot 2.
  virtual void GetColor(Color* color) = 0;     // Slot 3.
  // Whether GetColor is all there is to the pen when it has no brush.
  virtual bool HasPlainColor() = 0;  // Slot 4.
  // The pen's own brush or null; with `create`, one made from its colour when it has none.
  virtual CApiBrush* GetBrush(bool create) = 0;  // Slot 5.
  // The dash and gap lengths of a user style.
  virtual uint32_t GetStyleCount() = 0;           // Slot 6.
  virtual const uint32_t* GetStyleEntries() = 0;  // Slot 7.
  // Whether the lengths must stay as they are. Otherwise the next two may stretch them in place.
  virtual bool KeepsStyle() = 0;                   // Slot 8.
  virtual void SetStyleFactor(float factor) = 0;   // Slot 9.
  virtual void SetStyleFactor2(float factor) = 0;  // Slot 10.

 protected:
  ~CApiPen() = default;
};

struct FillFlags {
  uint32_t nonZeroWinding : 1;  // Bit 0: clear for even-odd.
  uint32_t : 31;
};

struct BltFlags {
  uint32_t transparentSource : 1;  // Bit 0.
  uint32_t : 31;
};

// In every record a null clip means the whole page.

// A polyline one pixel wide, painted with a brush.
struct LineRecord {
  CApiClip* clip;
  CApiBrush* brush;
  uint32_t count;
  const Point* points;
  MixMode mix;
};

struct FillRectRecord {
  CApiBrush* brush;
  CApiClip* clip;
  const Rect* rects;
  uint32_t count;
};

struct PatBltRecord {
  CApiClip* clip;
  CApiBrush* brush;
  Rect rect;
  MixMode mix;
};

// A fill that the core has cut into boxes: sub-paths of four corners, clockwise from the top left.
struct ScanLinesRecord {
  CApiBrush* brush;
  CApiClip* clip;
  CApiPath* boxes;
  MixMode mix;
  FillFlags fillFlags;
};

struct FillPathRecord {
  CApiSurface* surface;
  CApiBrush* brush;
  CApiClip* clip;
  CApiPath* path;
  Rect bounds;
  MixMode mix;
  MixMode backMix;
  FillFlags fillFlags;
};

struct StrokePathRecord {
  CApiSurface* surface;
  CApiClip* clip;
  CApiPath* path;
  CApiPen* pen;
  Rect bounds;
  float miterLimit;
  MixMode mix;
  MixMode backMix;
  FillFlags fillFlags;
};

// A path that is filled and stroked.
struct PathDrawRecord {
  CApiSurface* surface;
  CApiBrush* brush;
  CApiClip* clip;
  CApiPath* path;
  CApiPen* pen;
  Rect bounds;
  float miterLimit;
  MixMode mix;
  MixMode backMix;
  FillFlags fillFlags;
};

// A transfer at the source's own size. Source positions count from the top left of the picture.
struct BltRecord {
  CApiSurface* source;  // Null to paint the destination with the brush.
  CApiBrush* brush;
  CApiClip* clip;
  Area destination;
  Point sourcePoint;
  RasterOp rop;
  RasterOp backRop;
  BltFlags flags;
};

struct StretchBltRecord {
  CApiSurface* source;
  CApiBrush* brush;
  CApiClip* clip;
  Area sourceArea;
  Area destination;
  RasterOp rop;
  BltFlags flags;
};

// Bytes that are ready for the printer.
struct PassThroughRecord {
  uint32_t : 5;
  uint32_t countFirst : 1;  // Bit 5: the data begin with a 2-byte count, which is not sent.
  uint32_t : 26;

  uint32_t length;
  const uint8_t* data;
};

}  // namespace voxmod
