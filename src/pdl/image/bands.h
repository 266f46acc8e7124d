// Raster data on its way to the writer: the form of the pixels, the compression of a band of rows,
// and the loop that sends an image band by band, so that memory does not grow with its height.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "pdl/image/bitmap.h"
#include "voxmod/driver_core.h"
#include "voxmod/render_helper.h"
#include "writer/raster.h"

namespace voxmod {

class CPclXLPrinter;

inline constexpr int32_t kBandLines = 200;

// The form in which the printer gets a bitmap's pixels.
struct ImageFormat {
  // Gray levels or RGB triples of 8 bits.
  static ImageFormat Direct(ColorSpace space) {
    return {space, ColorMapping::Direct, ColorDepth::Bits8};
  }
  // The pixel values as they are, for an indexed bitmap; the others are sent direct.
  static ImageFormat Stored(const Bitmap& bitmap, ColorSpace space);

  bool IsIndexed() const { return mapping == ColorMapping::Indexed; }
  bool IsDirectRgb() const { return !IsIndexed() && space == ColorSpace::Rgb; }
  // With the padding.
  size_t RowSize(int32_t width) const;
  // The sizes must fit in 16 bits.
  RasterFormat Raster(Size source, Size destination) const;

  ColorSpace space;
  ColorMapping mapping;
  ColorDepth depth;
};

// Whether the model or the job asks for JPEG, and pixels of this format and size can be had so.
bool IsJpegWanted(CApiDriverCore& core, const Bitmap& bitmap, const ImageFormat& format, Size size);

// Delta row for RGB rows whose compressed length is sure to fit its 16-bit count.
Compression LosslessCompressionOf(const ImageFormat& format, int32_t width, Compression otherwise);

// Data for one block, and the compression that it really is in.
struct EncodedBand {
  Compression compression;
  std::span<const uint8_t> data;
};

// Compresses the bands of one image or pattern. It has all its memory from the start.
//
// Without a helper, and once a compressor has answered an impossible length, the rows go as they
// are.
class BandEncoder {
 public:
  // `compression` is any but JPEG.
  BandEncoder(CApiRenderHelper* helper, Compression compression, size_t rowSize, int32_t maxLines);

  // The place for the rows of the next band.
  std::span<uint8_t> Rows(int32_t lines);
  // Encodes the rows that were last asked for. The data last until Rows is called again.
  EncodedBand Encode();

 private:
  std::optional<size_t> EncodeRunLength();
  std::optional<size_t> EncodeDeltaRows();

  CApiRenderHelper* m_pHelper;
  Compression m_nCompression;
  size_t m_nRowSize;
  std::vector<uint8_t> m_Rows;
  std::span<uint8_t> m_Band;
  std::vector<uint8_t> m_Output;
  std::vector<uint8_t> m_SeedRow;  // The last row of the band before.
};

// Writes `lines` whole rows, padding included, from `firstLine` on. Line 0 is the top. It may
// allocate only for the first band, which is the largest and is read before the image is begun.
using BandReader = std::function<void(int32_t firstLine, int32_t lines, std::span<uint8_t> rows)>;

struct BandedImage {
  RasterFormat format;
  size_t rowSize;           // A multiple of 4.
  Compression compression;  // Any but JPEG.
};

// Sends an image from BeginImage to EndImage, at the cursor and in the colour space that are set.
// When it throws, and for a source without pixels, nothing has been sent.
void SendImageBands(CPclXLPrinter& printer, CApiRenderHelper* helper, const BandedImage& image,
                    const BandReader& read);

// The same for an image that is one JPEG stream.
void SendJpegImage(CPclXLPrinter& printer, Size source, Size destination,
                   std::span<const uint8_t> stream);

// A run-length coder that needs no helper: pairs of a count less one and the byte to repeat. This
// is not the protocol's run-length form, so no image goes through it.
std::vector<uint8_t> CompressRunLength(std::span<const uint8_t> data);

}  // namespace voxmod
