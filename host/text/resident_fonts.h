// The resident fonts of the stand-in printer model, which every PCL 6 printer has.

#pragma once

#include <string_view>

#include "drawing/geometry.h"
#include "voxmod/font.h"

namespace voxprint {

// The number of the font with a name such as "Arial Bold", or 0.
int32_t FindResidentFont(std::u16string_view name);
Charset ResidentCharset(int32_t deviceFontId);

class ResidentFontList : public Implementation<CApiDeviceFontList> {
 public:
  uint32_t GetCount() override;
  const char* GetFontName(uint32_t index) override;
  const char16_t* GetFamilyName(uint32_t index) override;
  const char16_t* GetStyleName(uint32_t index) override;
  uint16_t GetSymbolSet(uint32_t index) override;
  const DeviceFontInfo* GetInfo(uint32_t index) override;
};

}  // namespace voxprint
