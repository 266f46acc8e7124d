// The driver's other modules: extensions that take part in a job, and the print-management client.

#pragma once

#include <cstdint>

#include "voxmod/device_settings.h"
#include "voxmod/object.h"

namespace voxmod {

class CApiDriverCore;
class CApiPDL;
struct JobSettings;

// What an extension may be asked to take part in.
enum class Capability : uint32_t {
  JobEvents = 1,
  PageCalls = 2,
  Accounting = 5,
  Hook = 8,
  NamedHook = 9,
  JobEventsEx = 10,
  MarkedCalls = 11,
};

enum class JobEvent : uint32_t { Start = 1, End = 2 };

// The argument of a job event that concerns the whole job.
inline constexpr uint32_t kWholeJob = 0xFFFFFFFF;

// The stages of a forwarded call that the module tells apart.
enum class CallStage : uint32_t { First = 0, PageEnd = 2 };

// The arguments of a call that the core sends to its extensions through the module. Only the core
// and the extension know what those after the stage mean.
struct ForwardedCall {
  CallStage stage;
  void* first;
  void* second;
  float factor;
  uint32_t value;
  void* record;
};

// The head of the record in a call to CApiPDL::ForwardToExtension11.
struct MarkedCallRecord {
  uint32_t reserved;

  uint32_t : 13;
  uint32_t forwarded : 1;  // Bit 13.
  uint32_t : 18;
};

// What CApiDriverExtension::Execute gets. Accounting is given the core alone.
struct ExtensionCall {
  CApiPDL* pdl;
  CApiDriverCore* core;
  ForwardedCall arguments;
};

// What an extension is told or asked. One of the three groups is filled, the rest is zero.
struct ExtensionNotice {
  // A job event.
  Family family;
  JobSettings* job;
  JobEvent event;
  uint32_t argument;

  // The name of the job, for a named hook that was just activated.
  const char* jobName;

  // The question whether a hook wants a call.
  CApiPDL* pdl;
  CApiDriverCore* core;
  CallStage stage;
};

class CApiDriverExtension : public CApiObject {
 public:
  virtual bool Supports(Capability capability) = 0;           // Slot 1.
  virtual bool Execute(const ExtensionCall* call) = 0;        // Slot 2.
  virtual bool Notify(const ExtensionNotice* notice) = 0;     // Slot 3.
  virtual bool NotifyEx(const ExtensionNotice* notice) = 0;   // Slot 4.
  virtual void Activate() = 0;                                // Slot 5.
  virtual bool WantsCall(const ExtensionNotice* notice) = 0;  // Slot 6.

 protected:
  ~CApiDriverExtension() = default;
};

// Extensions take part only in a list of two or more entries.
struct ExtensionList {
  struct Entry {
    CApiDriverExtension* extension;  // May be null.
    uint64_t reserved;
  };

  const Entry* entries;
  int32_t count;
};

enum class LoginValue : uint32_t { PolicyPath = 8, Password = 19 };

// The object of the print-management client library. The module destroys it.
class CApiLoginClient : public CApiObject {
 public:
  // `size` is the buffer's capacity in characters. Answers the terminated text, or null.
  virtual const char16_t* GetValue(LoginValue id, char16_t* buffer, uint32_t* size) = 0;  // Slot 1.
  virtual void SetValue(LoginValue id, const char16_t* text) = 0;                         // Slot 2.

 protected:
  ~CApiLoginClient() = default;
};

// The client library's export "GetClass". It is given the library's own file name.
using LoginClientFactory = CApiLoginClient* (*)(const char16_t* libraryName);

}  // namespace voxmod
