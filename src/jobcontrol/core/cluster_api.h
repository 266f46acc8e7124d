// The system's failover-cluster library, as far as the cluster look-ups need it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace voxmod {

// The system's control codes that read a text of a resource.
enum class ResourceText : uint32_t { Name = 0x01000029, Type = 0x0100002D, Id = 0x01000039 };

// Every operation opens the local cluster anew and closes all that it opened. A text that cannot be
// had is empty.
class ClusterApi {
 public:
  // Null unless the library loads and has every entry.
  static std::unique_ptr<ClusterApi> Load();

  explicit ClusterApi(std::unique_ptr<Library> library) : m_pLibrary(std::move(library)) {}

  bool HasLocalCluster() const;
  std::u16string ClusterName() const;
  // Of the first resource of the type "Print Spooler".
  std::u16string SpoolerText(ResourceText text) const;

 private:
  std::unique_ptr<Library> m_pLibrary;
};

}  // namespace voxmod
