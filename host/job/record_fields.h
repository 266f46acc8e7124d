// Sets the fields of the core's records from an object whose keys are their C++ names.
//
// A nested structure is an object and an array a list; a number may also be true or false. What the
// object leaves out keeps its value.

#pragma once

#include <string>
#include <vector>

#include "job/json.h"
#include "voxmod/driver_core.h"

namespace voxprint {

void ReadFields(JsonNode node, voxmod::DevMode& record);
void ReadFields(JsonNode node, voxmod::MdBase& record);
void ReadFields(JsonNode node, voxmod::DeviceSettings& record);
void ReadFields(JsonNode node, voxmod::OutputSettings& record);
void ReadFields(JsonNode node, voxmod::JobSettings& record);
void ReadFields(JsonNode node, voxmod::SystemInfo& record);
void ReadFields(JsonNode node, voxmod::PageDescriptor& record);
void ReadFields(JsonNode node, voxmod::PageState& record);

// The steps from one of those records to each single value that ReadFields can set in it, such as
// "carbonCopies.entries[15].quantity". A text is one value.
template <class Record>
std::vector<std::string> FieldPaths();

}  // namespace voxprint
