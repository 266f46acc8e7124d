// What the module adds to the driver's user interface: a settings dialog and a control set.

#pragma once

#include <cstdint>

#include "voxmod/driver_settings.h"
#include "voxmod/object.h"

namespace voxmod {

using WindowHandle = void*;  // HWND.
using ModuleHandle = void*;  // HINSTANCE.

class CApiPlatformInfo : public CApiObject {
 public:
  virtual PlatformCode GetPlatformCode() = 0;  // Slot 1.

 protected:
  ~CApiPlatformInfo() = default;
};

// The user interface as a dialog sees it. Neither answer is null.
class CApiDriverUI : public CApiObject {
 public:
  virtual CApiDriverSettings* GetSettings() = 0;    // Slot 1.
  virtual CApiPlatformInfo* GetPlatformInfo() = 0;  // Slot 2.

 protected:
  ~CApiDriverUI() = default;
};

// The user interface calls DoModal; the dialog's own window procedure calls the three before it
// with the parameters of WM_COMMAND, WM_INITDIALOG and WM_DESTROY.
class CApiPDLDlg : public CApiObject {
 public:
  virtual int32_t OnCommand(WindowHandle dialog, uint64_t wParam, int64_t lParam) = 0;  // Slot 1.
  virtual int32_t OnInitDialog(WindowHandle dialog, uint64_t wParam,
                               int64_t lParam) = 0;  // Slot 2.
  virtual int32_t ApplySettings(WindowHandle dialog, uint64_t wParam,
                                int64_t lParam) = 0;  // Slot 3.
  // `module` holds the dialog templates. Answers 1 after OK, 0 after Cancel and -1 on failure.
  virtual int32_t DoModal(WindowHandle parent, ModuleHandle module, uint64_t reserved,
                          CApiDriverUI* host) = 0;  // Slot 4.

 protected:
  ~CApiPDLDlg() = default;
};

// The reserved operations do nothing and answer 0 or null.
class CApiCtrlSetCollection : public CApiObject {
 public:
  virtual void SetControlId(uint32_t id) = 0;       // Slot 1.
  virtual uint32_t Reserved2() = 0;                 // Slot 2.
  virtual uint32_t Reserved3(uint32_t) = 0;         // Slot 3.
  virtual void Reserved4(void*) = 0;                // Slot 4.
  virtual void* Reserved5(uint32_t, uint32_t) = 0;  // Slot 5.
  virtual void* Reserved6() = 0;                    // Slot 6.
  virtual void Reserved7(void*) = 0;                // Slot 7.
  virtual void* Reserved8() = 0;                    // Slot 8.
  virtual void Reserved9(void*) = 0;                // Slot 9.
  virtual void Reserved10(void*) = 0;               // Slot 10.
  // Marks the printer's DeviceSettings when its family is the one with this set's control id.
  virtual void UpdateControlFlags(CApiDriverSettings* settings) = 0;  // Slot 11.
  virtual void Reserved12(void*) = 0;                                 // Slot 12.
  virtual void Reserved13(uint32_t) = 0;                              // Slot 13.
  virtual void Reserved14() = 0;                                      // Slot 14.
  virtual void Reserved15() = 0;                                      // Slot 15.
  virtual void Reserved16(void*) = 0;                                 // Slot 16.
  virtual void Reserved17(void*, void*, void*) = 0;                   // Slot 17.
  virtual void Reserved18() = 0;                                      // Slot 18.
  virtual void* Reserved19() = 0;                                     // Slot 19.

 protected:
  ~CApiCtrlSetCollection() = default;
};

}  // namespace voxmod
