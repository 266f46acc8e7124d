#include "common/code_page.h"

#include <optional>
#include <utility>

#include "common/table.h"
#include "common/text.h"
#include "common/trace.h"
#include "platform/platform.h"

namespace voxmod {
namespace {

constexpr uint32_t kConvertedCodePages[] = {874,  932,  936,  949,  950, 1250,
                                            1251, 1253, 1254, 1255, 1256};

template <typename Text>
Text OrTraceFailure(std::optional<Text> converted, const char* owner) {
  if (converted) return std::move(*converted);
  DebugPrint("%s::CopyString(): Error - Could not convert the string!\n", owner);
  return {};
}

}  // namespace

uint32_t ConversionCodePage() {
  const uint32_t codePage = GetPlatform().AnsiCodePage();
  return IsOneOf(codePage, kConvertedCodePages) ? codePage : 0;
}

std::string TextCopier::CopyString(std::u16string_view text, bool force) const {
  if (codePage == 0 && !force) return CopyWideToNarrow(text);
  return OrTraceFailure(GetPlatform().ToNarrow(codePage, text), owner);
}

std::u16string TextCopier::CopyString(std::string_view text, bool force) const {
  if (codePage == 0 && !force) return CopyNarrowToWide(text);
  return OrTraceFailure(GetPlatform().ToWide(codePage, text), owner);
}

}  // namespace voxmod
