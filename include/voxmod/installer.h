// How the driver's setup program registers the module in its list of page-description modules.

#pragma once

#include <cstdint>

#include "voxmod/object.h"

namespace voxmod {

enum class InstallerCommand : uint32_t { Install = 601, Uninstall = 602, Query = 604 };

enum class InstallerResult : uint32_t {
  Done = 0,
  Refused = 1,
  WriteFailed = 5,
  NotReady = 9,
  UnknownCommand = 10,
  NotRegistered = 11,
  BadArgument = 65535,
};

// An entry of the list, which is named "PDL1", "PDL2" and so on.
struct ModuleRegEntry {
  uint32_t size;
  char pdlFileName[32];
  char pdlClassName[32];
  char controlSetFileName[32];
  char controlSetClassName[32];
  uint32_t moduleType;

  uint32_t : 8;
  uint32_t installedByCommand : 1;  // Bit 8.
  uint32_t available : 1;           // Bit 9.
  uint32_t : 22;

  uint32_t reserved;
  uint64_t pathValue;
  uint16_t reservedTail[4];
};

enum class ModuleState : uint32_t {
  Registered = 901,
  RegisteredOtherwise = 902,  // By something other than the install command.
  NotRegistered = 903,
};

// The answer to the query command.
struct ModuleQueryInfo {
  char16_t path[260];
  uint8_t valid;
  uint64_t pathValue;
  ModuleState state;
  uint64_t registeredPathValue;
};

class CApiInstaller : public CApiObject {
 public:
  // The value of `magic` in a setup program that can brand file names.
  static constexpr uint32_t kBrandingMagic = 0x577A4D4D;

  virtual uint64_t GetPathValue(const char16_t* modulePath) = 0;  // Slot 1.
  virtual bool WantsNarrowStrings() = 0;                          // Slot 2.
  // False when there is no such entry.
  virtual bool ReadModuleEntry(const char* name, ModuleRegEntry* entry) = 0;  // Slot 3.
  virtual bool SetModuleRegistryEntry(const char* name,
                                      const ModuleRegEntry* entry) = 0;       // Slot 4.
  virtual bool DeleteModuleEntry(const char* baseName, uint32_t number) = 0;  // Slot 5.
  virtual bool IsReady(uint32_t reserved) = 0;                                // Slot 6.
  // Gets the arguments of the install command.
  virtual bool PreInstall(uint32_t argument, void* data) = 0;  // Slot 7.
  // `result` holds 260 characters.
  virtual void WidenString(char16_t* result, const char* text, uint32_t reserved) = 0;  // Slot 8.
  // Fills the "%s" of a file name with the brand of this driver.
  virtual const char* FormatModuleName(const char* pattern) = 0;  // Slot 9.

  uint32_t magic = 0;
  uint32_t brandsFileNames = 0;

 protected:
  ~CApiInstaller() = default;
};

}  // namespace voxmod
