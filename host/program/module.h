// The module's library, loaded as a driver core loads it.

#pragma once

#include <memory>

#include "job/job_error.h"
#include "program/system.h"
#include "voxmod/exports.h"

namespace voxprint {

class Module {
 public:
  // Null when this build of the library has no such class. The object must not outlive the module.
  template <class Interface>
  std::unique_ptr<Interface, voxmod::ObjectDestroyer> Create(const char* className) const {
    const auto getClass =
        reinterpret_cast<voxmod::GetClassFunction>(FindEntry(m_Library, "GetClass"));
    if (getClass == nullptr) throw JobError("the module", "it does not export GetClass");
    return {static_cast<Interface*>(getClass(className, voxmod::kInterfaceVersion)), {}};
  }

  void* Handle() const { return m_Library.get(); }

 private:
  LibraryHandle m_Library = OpenLibrary(LibraryPath());
};

}  // namespace voxprint
