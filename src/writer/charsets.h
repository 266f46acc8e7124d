// What a font's Windows character set means for its text: a code page and a PCL symbol set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "voxmod/font.h"
#include "writer/download_font.h"

namespace voxmod {

// Text in the symbol code page is not converted: each unit gives its low byte.
inline constexpr uint32_t kSymbolCodePage = 42;

uint16_t GetSymbolSet(Charset charset);

// The Western code page for an unknown character set, and for no font or record.
uint32_t CharsetToCodePage(Charset charset);
uint32_t GetFontCodePage(CApiFontObj* font);
uint32_t GetRecordCodePage(const DownloadFont* record);
// The same, with the Western code page in place of the symbol one.
uint32_t GetFontAnsiCodePage(CApiFontObj* font);
uint32_t GetRecordAnsiCodePage(const DownloadFont* record);

// Empty when the conversion fails.
std::string WideToMultiByte(uint32_t codePage, std::u16string_view text);

// A character's bytes in a scheme that lays a soft font out in rows of 224 printable codes. For a
// device font they are those of its code page.
std::string GetTwoByteCode(const DownloadFont& record, uint16_t code);

}  // namespace voxmod
