// The raster services that the core offers to the module.

#pragma once

#include <cstdint>

#include "voxmod/drawing.h"
#include "voxmod/object.h"

namespace voxmod {

// The order of the channels within a pixel of 16 or 32 bits.
enum class PixelLayout : uint32_t {
  Rgb555 = 1,
  Rgb565 = 2,
  Rgb888 = 3,  // Blue is the first byte.
  Bgr888 = 4,  // Red is the first byte.
};

// The room that the module gives a compressor for `length` bytes.
constexpr uint64_t MaxCompressedSize(uint64_t length) {
  return (length + 1) / 2 * 3;
}

// A transfer from a surface into the bits of another.
struct SurfaceBlit {
  CApiSurface* source;
  Area sourceArea;
  uint8_t* bits;  // `height` rows of `stride` bytes, the bottom row first.
  int32_t stride;
  int32_t height;
  const PaletteEntry* colorTable;
  uint16_t bitCount;
  Area destination;
  RasterOp rop;
};

class CApiRenderHelper : public CApiObject {
 public:
  // `masks` is the colour table of the surface or brush, which holds the three channel masks of a
  // BitFields bitmap.
  virtual PixelLayout Get16BitLayout(BitmapCompression compression,
                                     const void* masks) = 0;  // Slot 1.
  virtual PixelLayout Get32BitLayout(BitmapCompression compression,
                                     const void* masks) = 0;  // Slot 2.

  // The compressors answer the length of their PCL XL data, and write at most
  // MaxCompressedSize(length) bytes.
  virtual uint32_t CompressRunLength(const uint8_t* data, uint32_t length,
                                     uint8_t* result) = 0;  // Slot 3.
  // One row against the row before it, without the 2-byte count.
  virtual uint32_t CompressDeltaRow(const uint8_t* row, const uint8_t* seed, uint32_t length,
                                    uint8_t* result) = 0;  // Slot 4.
  // `rows` are red, green and blue bytes without padding, the top row first. The baseline JPEG
  // stream belongs to the helper and lasts until the next call. Answers its length, 0 on failure.
  virtual uint32_t CompressJPEG(uint32_t width, uint32_t lines, const uint8_t* rows,
                                const uint8_t** stream) = 0;  // Slot 5.

  // Copies `sourceArea` into a bitmap of its own size and format, flipped in each direction in
  // which the destination's size is negative.
  virtual void RenderMirroredSource(const Area* sourceArea, const Area* destination,
                                    CApiSurface* source, uint8_t* bits) = 0;  // Slot 6.
  // Renders the visible part of a transfer at the device's resolution, as 1-bit rows with the
  // bottom row first and a set bit for white.
  virtual bool RenderClippedMono(CApiSurface* source, const Area* sourceArea,
                                 const Area* destination, const Rect* visible, uint8_t* bits,
                                 uint32_t stride, bool halftone) = 0;  // Slot 7.
  // The rectangle to which the module may cut a picture in place of sending the clip, or null.
  virtual const Rect* GetBltClipRect(const Area* destination, CApiClip* clip) = 0;  // Slot 8.

  // Fills through a mask.
  virtual bool NeedsRenderFill(CApiClip* clip, CApiPath* path) = 0;        // Slot 9.
  virtual void OffsetPath(PathRecord* first, int32_t dx, int32_t dy) = 0;  // Slot 10.
  // A surface in the format of `replaced`, or null. ReleaseSurface frees it and answers `replaced`.
  virtual CApiSurface* CreateSurface(CApiSurface* replaced, int32_t width,
                                     int32_t height) = 0;         // Slot 11.
  virtual CApiSurface* ReleaseSurface(CApiSurface* surface) = 0;  // Slot 12.
  // Sets every byte of the rows to `value`.
  virtual void FillSurface(CApiSurface* surface, uint8_t value, int32_t width,
                           int32_t height) = 0;  // Slot 13.
  // Draw the record's path into the record's surface.
  virtual bool RenderPathMask(const FillPathRecord* record) = 0;      // Slot 14.
  virtual bool RenderStrokeMask(const StrokePathRecord* record) = 0;  // Slot 15.
  // Answers the code of a RasterOp.
  virtual uint32_t MixToRop(MixMode mix) = 0;  // Slot 16.
  // The number of rectangles, 0 for no clip, negative on failure. They last until the next call.
  virtual int32_t EnumClipRects(CApiClip* clip, const Rect** rects) = 0;  // Slot 17.
  // Copies the pixels of a row from `first` up to `end` to the start of `result`.
  virtual void ShiftBits(uint32_t bitCount, uint32_t first, uint32_t end, const uint8_t* row,
                         uint8_t* result, uint32_t stride) = 0;  // Slot 18.

  // Transfers between surfaces. The first two draw to the top left corner of `target`.
  virtual bool RenderStretchBlt(CApiSurface* target,
                                const StretchBltRecord* record) = 0;            // Slot 19.
  virtual bool RenderBitBlt(CApiSurface* target, const BltRecord* record) = 0;  // Slot 20.
  virtual bool BlitSurfaces(const SurfaceBlit* blit) = 0;                       // Slot 21.

  // Called before the module draws on a surface with GDI.
  virtual void PrepareGdiDrawing() = 0;  // Slot 22.

 protected:
  ~CApiRenderHelper() = default;
};

}  // namespace voxmod
