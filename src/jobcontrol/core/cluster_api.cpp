#include "jobcontrol/core/cluster_api.h"

#include <algorithm>

#include "common/text.h"

namespace voxmod {
namespace {

// A library that lacks any of these is not used, although not all of them are called.
constexpr const char* kEntries[] = {
    "OpenCluster",           "GetClusterInformation", "CloseCluster",      "OpenClusterResource",
    "CloseClusterResource",  "GetClusterResourceKey", "ClusterRegOpenKey", "ClusterRegQueryValue",
    "ClusterRegCloseKey",    "ClusterEnum",           "ClusterOpenEnum",   "ClusterCloseEnum",
    "ClusterResourceControl"};

using OpenClusterEntry = void*(const char16_t* name);
using InformationEntry = uint32_t(void* cluster, char16_t* name, uint32_t* units, void* version);
using OpenEnumEntry = void*(void* cluster, uint32_t kinds);
using EnumEntry = uint32_t(void* list, uint32_t index, uint32_t* kind, char16_t* name,
                           uint32_t* units);
using OpenResourceEntry = void*(void* cluster, const char16_t* name);
using ControlEntry = uint32_t(void* resource, void* node, uint32_t code, void* in, uint32_t inSize,
                              void* out, uint32_t outSize, uint32_t* returnedSize);
using CloseEntry = uint32_t(void* handle);

using Handle = std::unique_ptr<void, CloseEntry*>;

constexpr uint32_t kSuccess = 0;
constexpr uint32_t kEnumerateResources = 4;
constexpr uint32_t kMaxTextUnits = 260;

Handle OpenLocalCluster(const Library& library) {
  return {library.Find<OpenClusterEntry>("OpenCluster")(nullptr),
          library.Find<CloseEntry>("CloseCluster")};
}

std::u16string TextOf(const Library& library, const Handle& resource, ResourceText which) {
  char16_t text[kMaxTextUnits] = {};
  uint32_t size = 0;
  const uint32_t status = library.Find<ControlEntry>("ClusterResourceControl")(
      resource.get(), nullptr, static_cast<uint32_t>(which), nullptr, 0, text, sizeof(text), &size);
  return std::u16string(status == kSuccess ? FieldText(text) : u"");
}

}  // namespace

std::unique_ptr<ClusterApi> ClusterApi::Load() {
  std::unique_ptr<Library> library = GetPlatform().OpenSystemLibrary(u"ClusApi.dll");
  const auto isPresent = [&](const char* entry) { return library->FindEntry(entry) != nullptr; };
  if (!library || !std::ranges::all_of(kEntries, isPresent)) return nullptr;
  return std::make_unique<ClusterApi>(std::move(library));
}

bool ClusterApi::HasLocalCluster() const {
  return OpenLocalCluster(*m_pLibrary) != nullptr;
}

std::u16string ClusterApi::ClusterName() const {
  const Handle cluster = OpenLocalCluster(*m_pLibrary);
  if (!cluster) return {};

  char16_t name[kMaxTextUnits] = {};
  uint32_t units = kMaxTextUnits;
  const uint32_t status = m_pLibrary->Find<InformationEntry>("GetClusterInformation")(
      cluster.get(), name, &units, nullptr);
  return std::u16string(status == kSuccess ? FieldText(name) : u"");
}

std::u16string ClusterApi::SpoolerText(ResourceText text) const {
  const Library& library = *m_pLibrary;
  const Handle cluster = OpenLocalCluster(library);
  if (!cluster) return {};
  const Handle list(
      library.Find<OpenEnumEntry>("ClusterOpenEnum")(cluster.get(), kEnumerateResources),
      library.Find<CloseEntry>("ClusterCloseEnum"));
  if (!list) return {};

  for (uint32_t index = 0;; ++index) {
    char16_t name[kMaxTextUnits] = {};
    uint32_t units = kMaxTextUnits;
    uint32_t kind = 0;
    const uint32_t status =
        library.Find<EnumEntry>("ClusterEnum")(list.get(), index, &kind, name, &units);
    if (status == kErrorMoreData) continue;
    if (status != kSuccess) return {};

    const Handle resource(
        library.Find<OpenResourceEntry>("OpenClusterResource")(cluster.get(), name),
        library.Find<CloseEntry>("CloseClusterResource"));
    if (resource && TextOf(library, resource, ResourceText::Type) == u"Print Spooler") {
      return TextOf(library, resource, text);
    }
  }
}

}  // namespace voxmod
