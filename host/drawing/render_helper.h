// The host's raster services. An operation that runs out of memory answers with its failure value.

#pragma once

#include <memory>
#include <vector>

#include "drawing/geometry.h"
#include "drawing/surface.h"
#include "voxmod/render_helper.h"

namespace voxprint {

class RenderHelper : public Implementation<CApiRenderHelper> {
 public:
  // What NeedsRenderFill answers; no at first. A printer fills a path better than a mask can.
  void SetMaskFills(bool maskFills) { m_bMaskFills = maskFills; }
  // Whether GetBltClipRect offers a rectangle at all; it does at first.
  void SetCutPictures(bool cutPictures) { m_bCutPictures = cutPictures; }

  PixelLayout Get16BitLayout(BitmapCompression compression, const void* masks) override;
  PixelLayout Get32BitLayout(BitmapCompression compression, const void* masks) override;

  uint32_t CompressRunLength(const uint8_t* data, uint32_t length, uint8_t* result) override;
  uint32_t CompressDeltaRow(const uint8_t* row, const uint8_t* seed, uint32_t length,
                            uint8_t* result) override;
  uint32_t CompressJPEG(uint32_t width, uint32_t lines, const uint8_t* rows,
                        const uint8_t** stream) override;

  void RenderMirroredSource(const Area* sourceArea, const Area* destination, CApiSurface* source,
                            uint8_t* bits) override;
  bool RenderClippedMono(CApiSurface* source, const Area* sourceArea, const Area* destination,
                         const Rect* visible, uint8_t* bits, uint32_t stride,
                         bool halftone) override;
  // The rectangle of a rectangle clip that hides some or all of a picture that is not mirrored.
  const Rect* GetBltClipRect(const Area* destination, CApiClip* clip) override;

  bool NeedsRenderFill(CApiClip* /*clip*/, CApiPath* /*path*/) override { return m_bMaskFills; }
  void OffsetPath(PathRecord* first, int32_t dx, int32_t dy) override;
  // Without a surface to replace, the new one has one bit for each pixel.
  CApiSurface* CreateSurface(CApiSurface* replaced, int32_t width, int32_t height) override;
  CApiSurface* ReleaseSurface(CApiSurface* surface) override;
  void FillSurface(CApiSurface* surface, uint8_t value, int32_t width, int32_t height) override;
  // The masks are drawn in the colour of the brush or pen and without the record's clip. A stroke
  // is solid, with round ends and joins.
  bool RenderPathMask(const FillPathRecord* record) override;
  bool RenderStrokeMask(const StrokePathRecord* record) override;
  uint32_t MixToRop(MixMode mix) override;
  // A path clip is cut into rows. A clip that shows nothing gives one empty rectangle.
  int32_t EnumClipRects(CApiClip* clip, const Rect** rects) override;
  void ShiftBits(uint32_t bitCount, uint32_t first, uint32_t end, const uint8_t* row,
                 uint8_t* result, uint32_t stride) override;

  // A brush takes part with its colour only.
  bool RenderStretchBlt(CApiSurface* target, const StretchBltRecord* record) override;
  bool RenderBitBlt(CApiSurface* target, const BltRecord* record) override;
  bool BlitSurfaces(const SurfaceBlit* blit) override;

  // The host itself never draws with GDI, so there is nothing to wait for.
  void PrepareGdiDrawing() override {}

 private:
  struct CreatedSurface {
    std::unique_ptr<Surface> surface;
    CApiSurface* replaced;
  };

  bool m_bMaskFills = false;
  bool m_bCutPictures = true;
  std::vector<uint8_t> m_Jpeg;
  std::vector<Rect> m_ClipRects;
  std::vector<CreatedSurface> m_Surfaces;
};

}  // namespace voxprint
