// The paper that a BeginPage asks for: its size, its media type and where it is fed from.
#pragma once

#include <cstdint>
#include <string_view>

#include "voxmod/driver_core.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {

// The first of the printer's own sources.
inline constexpr uint8_t kManualFeedSource = 100;

// The media type that lets the printer switch between types on its own.
inline constexpr std::string_view kAutoMediaName = "Auto";

// The copy count of a page that is not to be printed.
inline constexpr int32_t kNoCopies = 0;

struct Sheet {
  PageAttributes attributes;
  uint16_t mediaSize = 0;
  CustomMediaSize customSize;  // Counts when the media size is CPDLInit::kCustomMediaSize.
  std::string_view mediaType;  // Empty for none.
};

// The name of a MediaType code; the model's default name for a code that has none.
std::string_view GetMediaTypeName(const MdBase& model, uint16_t code);
std::string_view GetMediaTypeName(const MdBase& model, MediaType type);

// Protocol 1.1 has no MediaType attribute.
constexpr bool TakesMediaNames(const MdBase& model) {
  return model.protocol != ProtocolCode::V11;
}

// The media type of the sheets between transparencies.
std::string_view BackingSheetMediaName(CApiDriverCore& core);

// The job's custom size, or the form's for the papers that the printer has no name for.
CustomMediaSize CustomSizeOfJob(CApiDriverCore& core);

// The size of the job's index tabs, which is also stored in the document's DevMode.
CustomMediaSize ApplyIndexTabSize(CApiDriverCore& core);

// The printer refuses a side of 0, so such a size gives way to the form's, or else to A4.
CustomMediaSize PrintableSize(CApiDriverCore& core, CustomMediaSize size);

}  // namespace voxmod
