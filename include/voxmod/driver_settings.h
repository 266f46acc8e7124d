// The core's settings object: the records of the model, the printer and the job, the values stored
// for the printer, and the driver's texts.

#pragma once

#include <cstdint>

#include "voxmod/device_settings.h"
#include "voxmod/job_settings.h"
#include "voxmod/model.h"
#include "voxmod/object.h"
#include "voxmod/windows_types.h"

namespace voxmod {

class CApiDeviceFontList;

// Every other code means a system whose calls take wide text.
enum class PlatformCode : uint32_t { Wide = 0, Ansi = 3 };

// The records of CApiDriverSettings::GetSettingsRecord, and their types.
enum class RecordId : uint32_t {
  Job = 1,                    // JobSettings.
  ExtensionHook = 60000,      // ExtensionRecord.
  SecurityWatermark = 60003,  // ExtensionRecord.
};

// The head of an extension's own settings.
struct ExtensionRecord {
  uint32_t reserved[5];
  uint32_t enabled;
};

// The paper of the current page.
struct PageGeometry {
  // The far edges of the printable area, in 1/600 inch.
  struct Limits {
    uint16_t x;
    uint16_t y;
  };

  Paper paper;
  uint16_t nameId;  // For CApiDriverSettings::LoadCoreString.
  Limits normal;
  Limits turned;
  uint8_t reserved[38];
};

// A module of the driver that is installed beside this one.
struct FeatureSet {
  uint32_t size;
  char library[156];
};

// What the core knows of the host and the job, for a report to the printer. A flag is on when it
// is not 0, and a text that fills its field need not be terminated.
struct SystemInfo {
  using Text = char16_t[260];

  Text osVersion;
  Text servicePacks;
  Text regionalSetting;
  Text driverVersion;
  Text printerModel;
  uint32_t server;
  uint32_t workstation;
  Text totalPhysicalMemory;
  Text availablePhysicalMemory;
  Text browserVersion;
  uint32_t userModeDriver;
  uint32_t kernelModeDriver;
  Text printingPort;
  Text pdlSelection;
  uint32_t gdiMode;
  Text pageSize;
  Text printSize;
  Text pageOrientation;
  uint32_t pageRotated;
  uint16_t pagesPerSheet;
  uint16_t scalingPercent;
  uint32_t duplex;
  uint32_t bookletMode;
  float longEdgeGutter;
  float shortEdgeGutter;
  uint32_t reduceImageToFit;
  uint32_t downloadOutlines;
  uint32_t downloadBitmaps;
  uint32_t disableDeviceFonts;
  uint32_t printTextAsBlack;
  uint32_t mirrorPrinting;
  uint16_t outputCopies;
  uint32_t collate;
  uint32_t reverseOrder;
  uint32_t watermark;
  uint32_t prologEpilog;
};

// What CApiDriverSettings::GetSourceOverride is asked for.
enum class SourceQuery : uint32_t {
  MediaSource = 1,      // The PCL XL media source.
  SuppressCommand = 2,  // Whether the paper-source command is left out.
  CommandSource = 4,    // The number in the paper-source command.
};

class CApiDllNameFormatter : public CApiObject {
 public:
  // Fills the "%s" of a library's name with the brand of this driver. `capacity` is in characters.
  virtual void FormatDllName(const char16_t* pattern, char16_t* name,
                             uint32_t capacity) = 0;  // Slot 1.

 protected:
  ~CApiDllNameFormatter() = default;
};

// An operation that answers a pointer may answer null. One that fills a text is given the buffer's
// capacity in characters and terminates the text.
class CApiDriverSettings : public CApiObject {
 public:
  // The records.
  virtual DevMode* GetDevMode() = 0;                                     // Slot 1.
  virtual JobSettings* GetJobSettings() = 0;                             // Slot 2.
  virtual const MdBase* GetModelRecord() = 0;                            // Slot 3.
  virtual DeviceSettings* GetDeviceSettings() = 0;                       // Slot 4.
  virtual const OutputSettings* GetOutputSettings() = 0;                 // Slot 5.
  virtual const OptionTable* GetOptionTable() = 0;                       // Slot 6.
  virtual const DeviceCapsRecord* GetDeviceCapsRecord() = 0;             // Slot 7.
  virtual const SystemInfo* GetSystemInfo() = 0;                         // Slot 8.
  virtual void* GetSettingsRecord(RecordId id, uint32_t index) = 0;      // Slot 9.
  virtual const void* GetModelData(ModelItem item, uint32_t index) = 0;  // Slot 10.
  virtual uint32_t GetModelDataCount(ModelItem item) = 0;                // Slot 11.
  virtual CApiDeviceFontList* GetDeviceFontList() = 0;                   // Slot 12.

  // The page. `orientationIndex` is that of PageState; index 0 stands for the job.
  virtual const PageGeometry* GetPageGeometry() = 0;                           // Slot 13.
  virtual PageOrientation GetOrientationClass(uint32_t orientationIndex) = 0;  // Slot 14.
  // False when the core leaves the origin to the module.
  virtual bool GetPageOriginRecord(Point* origin, uint32_t orientationIndex) = 0;  // Slot 15.
  // The printable area and the whole paper, in device pixels.
  virtual void GetPageSizePixels(uint32_t orientationIndex, Size* size) = 0;  // Slot 16.
  virtual void GetPaperExtent(uint32_t orientationIndex, Size* size) = 0;     // Slot 17.
  virtual PaperSource MapPaperSource(PaperSource source) = 0;                 // Slot 18.
  // True when the core answers for this source itself, in `value`.
  virtual bool GetSourceOverride(SourceQuery query, PaperSource source,
                                 uint32_t* value) = 0;  // Slot 19.

  // Modes.
  virtual PlatformCode GetPlatformCode() = 0;  // Slot 20.
  // A language code, whose low byte is a Language.
  virtual uint16_t GetUILanguage() = 0;    // Slot 21.
  virtual bool IsSpecialLayoutMode() = 0;  // Slot 22.
  virtual bool IsColorAvailable() = 0;     // Slot 23.
  // Whether the core decides on the command language itself, and then whether it is on.
  virtual bool HasVortapineOverride() = 0;  // Slot 24.
  virtual bool GetVortapineOverride() = 0;  // Slot 25.
  // Either: stored values come from the current user.
  virtual bool IsUserContext() = 0;                        // Slot 26.
  virtual bool IsUserContext2() = 0;                       // Slot 27.
  virtual bool IsSpreadsheetBoxMode() = 0;                 // Slot 28.
  virtual bool UsePrinterData() = 0;                       // Slot 29.
  virtual uint32_t GetFamilyControlId(Family family) = 0;  // Slot 30.

  // Values stored for the printer. The three readers take the buffer's size in bytes in `size` and
  // leave the value's size there, 0 when there is no such value. With a null buffer they only
  // report the size; a buffer that is too small fails the call.
  virtual bool ReadPrinterData(const char16_t* name, void* buffer, uint32_t* size) = 0;  // Slot 31.
  virtual bool GetPrinterValue(const char16_t* name, void* buffer, uint32_t* size) = 0;  // Slot 32.
  virtual bool QueryValue(const char16_t* name, void* buffer, uint32_t* size) = 0;       // Slot 33.
  // `type` is a registry value type.
  virtual bool WritePrinterData(const char16_t* name, uint32_t type, const void* data,
                                uint32_t size) = 0;  // Slot 34.
  virtual bool SetPrinterValue(const char16_t* name, const void* data, uint32_t type,
                               uint32_t size) = 0;                            // Slot 35.
  virtual bool GetNamedValue(const char16_t* name, uint32_t* value) = 0;      // Slot 36.
  virtual bool SetNamedValue(const char16_t* name, uint32_t value) = 0;       // Slot 37.
  virtual bool ReadFeatureSet(const char16_t* name, FeatureSet* record) = 0;  // Slot 38.
  virtual bool DeleteUserValue(const char16_t* name) = 0;                     // Slot 39.

  // Names and texts.
  virtual const char16_t* GetPrinterName() = 0;           // Slot 40.
  virtual const char16_t* GetAlternatePrinterName() = 0;  // Slot 41.
  virtual const char16_t* GetFullPrinterName() = 0;       // Slot 42.
  virtual const char16_t* GetModelName() = 0;             // Slot 43.
  // Ends with a path separator.
  virtual const char16_t* GetDriverDirectory() = 0;                                 // Slot 44.
  virtual const char16_t* GetHelpFileName() = 0;                                    // Slot 45.
  virtual CApiDllNameFormatter* GetFormatter() = 0;                                 // Slot 46.
  virtual void LoadCoreString(uint32_t id, char16_t* text, uint32_t capacity) = 0;  // Slot 47.
  // Changes a terminated name in place and never makes it longer.
  virtual void NormalizePrinterName(char* name) = 0;  // Slot 48.

  // Conversions in the core's own code page, which is 0 when it only narrows and widens.
  virtual uint32_t GetCodePage() = 0;  // Slot 49.
  virtual void WideToMultiByte(const char16_t* text, char* result,
                               uint32_t capacity) = 0;  // Slot 50.
  virtual void MultiByteToWide(const char* text, char16_t* result,
                               uint32_t capacity) = 0;  // Slot 51.
  virtual void MultiByteToWideName(const char* name, char16_t* result,
                                   uint32_t capacity) = 0;  // Slot 52.
  virtual void CopyWideString(const char16_t* text, char16_t* result,
                              uint32_t capacity) = 0;  // Slot 53.

 protected:
  ~CApiDriverSettings() = default;
};

}  // namespace voxmod
