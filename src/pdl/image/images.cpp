// A bitmap as an image at its own resolution, which the printer scales to the destination.
#include <algorithm>
#include <vector>

#include "common/records.h"
#include "common/trace.h"
#include "pdl/image/blit.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

// A picture of no more bytes than this is smaller than the tables of its JPEG stream.
constexpr size_t kJpegOverhead = 640;

// The core may write this many bytes past the rows of a mirrored copy.
constexpr size_t kMirrorSlack = 100;

// The core mirrors one band at a time, so the copy does not grow with the picture's height.
Picture MirroredPictureOf(const Blit& blit, CApiRenderHelper& helper) {
  const Area whole = SourceOf(blit.x, blit.y);
  const auto mirror = [&blit, &helper, rows = std::vector<uint8_t>()](int32_t firstLine,
                                                                      int32_t lines) mutable {
    const Area source = SourceOf(blit.x, blit.y.Steps(firstLine, firstLine + lines));
    const Area signs{0, 0, blit.x.mirrored ? -source.width : source.width,
                     blit.y.mirrored ? -lines : lines};
    const size_t rowSize = PaddedRowSize(source.width, blit.bitmap.BitCount());
    rows.resize(rowSize * static_cast<size_t>(lines) + kMirrorSlack);
    helper.RenderMirroredSource(&source, &signs, blit.surface, rows.data());
    return blit.bitmap.WithRows(rows, {source.width, lines});
  };
  return {{whole.width, whole.height}, DestinationOf(blit.x, blit.y), mirror};
}

}  // namespace

void CPdlPclXL::SendImage(CApiSurface* surface, const Area& source, const Area& destination) {
  if (const auto blit = Blit::Of(surface, source, destination, m_pRenderHelper)) SendImage(*blit);
}

void CPdlPclXL::SendImage(const Blit& blit) {
  TraceScope trace("CPdlPclXL::SendImage");
  const Area source = SourceOf(blit.x, blit.y);
  ImageStyle style =
      ImageStyleOf(blit, {source.width, source.height}, DestinationOf(blit.x, blit.y));
  const int32_t pictureHeight = blit.IsMirrored() ? source.height : blit.bitmap.Height();
  if (style.format.RowSize(source.width) * static_cast<size_t>(pictureHeight) <= kJpegOverhead) {
    style.jpeg = false;
  }
  if (style.jpeg) DebugPrint("CPdlPclXL::SendImage XL_JPEG\n");
  SendTiles(blit, style);
}

ImageStyle CPdlPclXL::ImageStyleOf(const Blit& blit, Size size, const Area& destination) const {
  const ImageFormat format = ImageFormatOf(blit, JobColorSpace());
  const Size least{std::min(size.width, destination.width),
                   std::min(size.height, destination.height)};
  return {format, IsJpegWanted(*m_pDriverCore, blit.bitmap, format, least)};
}

void CPdlPclXL::SendTiles(const Blit& blit, const ImageStyle& style) {
  if (blit.IsMirrored() && m_pRenderHelper == nullptr) {
    DebugPrint("A mirrored picture is dropped: the core has no render helper\n");
    return;
  }
  const std::vector<Stretch> columns = SplitForPrinter(blit.x, PageLimit());
  for (const Stretch& y : SplitForPrinter(blit.y, PageLimit())) {
    for (const Stretch& x : columns) {
      const Blit tile{blit.surface, blit.bitmap, x, y};
      const Bitmap part = blit.bitmap.Part(SourceOf(x, y));
      SendPicture(tile.IsMirrored() ? MirroredPictureOf(tile, *m_pRenderHelper)
                                    : PictureOf(part, DestinationOf(x, y)),
                  blit.bitmap, style);
    }
  }
}

void CPdlPclXL::SendTransferColors(const Bitmap& colors, const ImageFormat& format) {
  const FillSource brush = m_pPrinter->GetBrush();
  SendImageColors(colors, format);
  m_pPrinter->RestoreBrush(brush);
}

void CPdlPclXL::SendPicture(const Picture& picture, const Bitmap& colors, const ImageStyle& style) {
  SendCursor({picture.destination.x, picture.destination.y});
  SendTransferColors(colors, style.format);
  if (style.jpeg && SendJPEGData(picture)) return;
  SendPictureBands(picture, style.format);
}

void CPdlPclXL::SendPictureBands(const Picture& picture, const ImageFormat& format) {
  const BandedImage image{
      format.Raster(picture.size, {picture.destination.width, picture.destination.height}),
      format.RowSize(picture.size.width),
      LosslessCompressionOf(format, picture.size.width, Compression::RunLength)};
  SendImageBands(*m_pPrinter, m_pRenderHelper, image,
                 [&](int32_t firstLine, int32_t lines, std::span<uint8_t> rows) {
                   ReadBand(picture.lines(firstLine, lines), format, rows);
                 });
}

bool CPdlPclXL::SendJPEGData(const Picture& picture) {
  const Bitmap bitmap = picture.lines(0, picture.size.height);
  DebugPrint("CPdlPclXL::SendJPEGData  nStartX = %d  nStartY = %d  nWidth = %d  nHeight = %d\n",
             bitmap.FirstColumn(), bitmap.TopRowNumber(), bitmap.Width(), bitmap.Height());
  const std::span<const uint8_t> stream = EncodeJpeg(bitmap);
  if (stream.empty()) return false;
  SendJpegImage(*m_pPrinter, picture.size, {picture.destination.width, picture.destination.height},
                stream);
  return true;
}

}  // namespace voxmod
