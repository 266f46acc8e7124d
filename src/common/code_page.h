// Copies between wide text and a conversion code page.
//
// The driver converts properly only on double-byte and non-Latin systems. Everywhere else its
// conversion code page is 0, and a copy merely narrows or widens each character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace voxmod {

// The system's ANSI code page when it is a double-byte or non-Latin one, else 0.
uint32_t ConversionCodePage();

// With `force`, code page 0 stands for the ANSI code page and not for a plain copy. A conversion
// that fails is traced in the owner's name, and answers an empty text.
struct TextCopier {
  uint32_t codePage = 0;
  const char* owner = "BaseDlg";

  std::string CopyString(std::u16string_view text, bool force = false) const;
  std::u16string CopyString(std::string_view text, bool force = false) const;
};

}  // namespace voxmod
