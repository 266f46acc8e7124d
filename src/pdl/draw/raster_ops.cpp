#include "pdl/draw/raster_ops.h"

#include <iterator>

#include "common/trace.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

struct Mix {
  uint8_t rop3;
  bool invertsPage = false;
};

// By mix mode.
constexpr Mix kMixes[] = {
    {kRopBlackness},       // No mix: like R2_BLACK.
    {kRopBlackness},       // R2_BLACK.
    {0x05, true},          // R2_NOTMERGEPEN.
    {0x0A},                // R2_MASKNOTPEN.
    {0x0F},                // R2_NOTCOPYPEN.
    {0x50, true},          // R2_MASKPENNOT.
    {0x55, true},          // R2_NOT.
    {0x5A, true},          // R2_XORPEN.
    {0x5F, true},          // R2_NOTMASKPEN.
    {kRopPaintAndPage},    // R2_MASKPEN.
    {0xA5, true},          // R2_NOTXORPEN.
    {kRopKeepPage},        // R2_NOP.
    {kRopNotPaintOrPage},  // R2_MERGENOTPEN.
    {kRopPaint},           // R2_COPYPEN.
    {0xF5, true},          // R2_MERGEPENNOT.
    {kRopPaintOrPage},     // R2_MERGEPEN.
    {kRopWhiteness},       // R2_WHITE.
};

const Mix* FindMix(MixMode mix) {
  const auto index = static_cast<size_t>(LowByteOf(mix));
  return index < std::size(kMixes) ? &kMixes[index] : nullptr;
}

}  // namespace

std::optional<uint8_t> Rop3Of(MixMode mix) {
  const Mix* row = FindMix(mix);
  if (row == nullptr) DebugPrint("CPdlPclXL::SendROP2To3(): Warning - Unknown mix %u!\n", mix);
  if (row == nullptr || row->rop3 == kRopKeepPage) return std::nullopt;
  return row->rop3;
}

bool InvertsPage(MixMode mix) {
  const Mix* row = FindMix(mix);
  return row != nullptr && row->invertsPage;
}

bool CPdlPclXL::SendROP(RasterOp rop) {
  if (rop.Rop3() == kRopKeepPage) {
    DebugPrint("CPdlPclXL::SendROP fail");
    return false;
  }
  m_pPrinter->SetROP(rop.Rop3());
  return true;
}

bool CPdlPclXL::SendROP2To3(MixMode mix) {
  const std::optional<uint8_t> rop3 = Rop3Of(mix);
  if (rop3) m_pPrinter->SetROP(*rop3);
  return rop3.has_value();
}

bool CPdlPclXL::SendBlackOrWhite(PaintSource source, MixMode mix) {
  if (mix != MixMode::Black && mix != MixMode::White) return false;
  m_pPrinter->SetROP(kRopPaint);
  SetSolidColor(source, mix == MixMode::Black ? kBlack : kWhite);
  return true;
}

}  // namespace voxmod
