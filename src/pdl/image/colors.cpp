// The colour space and palette of what follows, and the job's brightness and contrast.
#include "pdl/image/colors.h"

#include <vector>

#include "common/saturate.h"
#include "common/trace.h"
#include "pdl/image/bands.h"
#include "pdl/image/bitmap.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

constexpr float kMiddleGray = 128.0F;
constexpr float kWhiteGray = 255.0F;

// The parabola through 0.5, 1 and 2 for a contrast of -100, 0 and 100. The mix of precisions
// decides the last level of some grays, so it is kept as it is.
float SlopeOf(int32_t contrast) {
  const auto c = static_cast<float>(contrast);
  return static_cast<float>(2.5e-5F * c * c + 0.0075 * contrast + 1.0);
}

// Contrast turns the line about middle gray; a brightness of 100 then lifts it by half the range.
uint8_t Transfer(uint8_t gray, int32_t brightness, int32_t contrast) {
  constexpr float kLiftPerStep = 0.005F;
  if (contrast != 0) {
    gray = Saturate<uint8_t>((gray - kMiddleGray) * SlopeOf(contrast) + kMiddleGray);
  }
  return Saturate<uint8_t>(gray + static_cast<float>(brightness) * kLiftPerStep * kWhiteGray);
}

}  // namespace

GrayTable MakeGrayTable(int32_t brightness, int32_t contrast) {
  GrayTable table;
  for (size_t gray = 0; gray < table.size(); ++gray) {
    table[gray] = Transfer(static_cast<uint8_t>(gray), brightness, contrast);
  }
  return table;
}

uint8_t CPdlPclXL::TransferGrayBrightContrast(uint8_t gray) const {
  DebugPrint("CPdlPclXL::TransferGrayBrightContrast-nGray=%d, m_nGrayContrast=%d", gray,
             m_nGrayContrast);
  return Transfer(gray, m_nGrayBright, m_nGrayContrast);
}

void CPdlPclXL::SendColorSpace(ColorSpace space) {
  DebugPrint("CPdlPclXL::SendColorSpace  = %d", space);
  m_pPrinter->SetColorSpace(space);
}

void CPdlPclXL::SendColorSpacePalette(const Bitmap& bitmap) {
  const size_t size = (IsMonochrome() ? size_t{1} : size_t{3}) << bitmap.BitCount();
  std::vector<uint8_t> palette;
  palette.reserve(size);
  for (const Color& color : bitmap.Palette()) {
    if (IsMonochrome()) {
      palette.push_back(TransferGrayBrightContrast(GrayOf(color)));
    } else {
      palette.insert(palette.end(), {color.red, color.green, color.blue});
    }
  }
  palette.resize(size);
  m_pPrinter->SetColorSpacePalette(JobColorSpace(), palette);
}

void CPdlPclXL::SendImageColors(const Bitmap& bitmap, const ImageFormat& format) {
  if (format.IsIndexed()) {
    SendColorSpacePalette(bitmap);
  } else {
    SendColorSpace(format.space);
  }
}

}  // namespace voxmod
