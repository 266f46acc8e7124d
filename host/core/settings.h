// The stand-in core's settings object: plain records, which a job file fills.

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drawing/geometry.h"
#include "text/resident_fonts.h"
#include "voxmod/driver_settings.h"

namespace voxprint {

using StoredValues = std::map<std::u16string, std::vector<uint8_t>, std::less<>>;

// Reads as CApiDriverSettings::ReadPrinterData does.
bool ReadValue(const StoredValues& values, std::u16string_view name, void* buffer, uint32_t* size);

// The getters hand out the records themselves and not copies, so later changes to a field show
// through pointers given out before. The non-const ones also let the module write into the
// records.
class Settings : public Implementation<CApiDriverSettings> {
 public:
  // A plain colour PCL 6 printer of any make: one simplex copy on A4 portrait at 600 dpi.
  Settings();

  // Brings the job's record into line with the document's, as a driver's user interface does.
  void FollowDevMode();
  // Goes by the document's paper code alone; whether the job really has a usable size is for
  // PaperSize to test.
  bool HasCustomSize() const;
  // In dots per inch, taken from the document's print quality. Zero and the negative values give
  // the default of 600.
  int32_t Resolution() const;

  // The document's wishes. Paper code, orientation and resolution are read from here directly,
  // while copies, duplex and custom size count once FollowDevMode has brought them into `job`.
  DevMode devMode{};
  JobSettings job{};
  MdBase model{};
  DeviceSettings device{};
  OutputSettings output{};
  OptionTable options{};
  SystemInfo systemInfo{};
  // The records that the core does not supply: it answers null for them.
  struct Missing {
    bool model = false;
    bool job = false;
    bool device = false;
    bool output = false;
    bool systemInfo = false;
  };
  // Each flag makes one getter answer null while its record stays filled. The class itself goes on
  // reading `model` and `job` directly, so page sizes and IsColorAvailable do not depend on these
  // flags.
  Missing missing;
  // Empty unless someone fills it, and then GetModelData answers null from index 0 on. The same
  // goes for the units.
  std::vector<SourceEntry> sources;
  std::vector<UnitEntry> units;
  StoredValues stored;  // The one store behind all the operations on the printer's values.
  std::u16string printerName = u"Voxmod";
  uint16_t language = static_cast<uint16_t>(Language::English);
  bool commandLanguage = false;
  bool specialLayout = false;

  DevMode* GetDevMode() override { return &devMode; }
  JobSettings* GetJobSettings() override { return missing.job ? nullptr : &job; }
  const MdBase* GetModelRecord() override { return missing.model ? nullptr : &model; }
  DeviceSettings* GetDeviceSettings() override { return missing.device ? nullptr : &device; }
  const OutputSettings* GetOutputSettings() override { return missing.output ? nullptr : &output; }
  const OptionTable* GetOptionTable() override { return &options; }
  const DeviceCapsRecord* GetDeviceCapsRecord() override;
  const SystemInfo* GetSystemInfo() override { return missing.systemInfo ? nullptr : &systemInfo; }
  void* GetSettingsRecord(RecordId id, uint32_t) override;
  const void* GetModelData(ModelItem item, uint32_t index) override;
  uint32_t GetModelDataCount(ModelItem item) override;
  CApiDeviceFontList* GetDeviceFontList() override { return &m_ResidentFonts; }

  const PageGeometry* GetPageGeometry() override;
  // The index is ignored: all pages have the orientation of the document.
  PageOrientation GetOrientationClass(uint32_t) override { return devMode.dmOrientation; }
  bool GetPageOriginRecord(Point* origin, uint32_t) override;
  void GetPageSizePixels(uint32_t orientationIndex, Size* size) override;
  void GetPaperExtent(uint32_t, Size* size) override;
  // No source is redirected: each maps to itself, and GetSourceOverride below reports no override.
  PaperSource MapPaperSource(PaperSource source) override { return source; }
  bool GetSourceOverride(SourceQuery, PaperSource, uint32_t*) override { return false; }

  PlatformCode GetPlatformCode() override { return PlatformCode::Wide; }
  uint16_t GetUILanguage() override { return language; }
  bool IsSpecialLayoutMode() override { return specialLayout; }
  // Takes both a colour model and a job that is not monochrome. Core also picks the kind of its
  // page surfaces by this answer.
  bool IsColorAvailable() override { return model.colorModel && !job.IsMonochrome(); }
  // With commandLanguage off there is an override, and its value below is false. With it on there
  // is none, and the module is left to its own decision.
  bool HasVortapineOverride() override { return !commandLanguage; }
  bool GetVortapineOverride() override { return false; }
  bool IsUserContext() override { return false; }
  bool IsUserContext2() override { return false; }
  bool IsSpreadsheetBoxMode() override { return false; }
  bool UsePrinterData() override { return true; }
  uint32_t GetFamilyControlId(Family) override { return 0; }

  bool ReadPrinterData(const char16_t* name, void* buffer, uint32_t* size) override;
  bool GetPrinterValue(const char16_t* name, void* buffer, uint32_t* size) override;
  bool QueryValue(const char16_t* name, void* buffer, uint32_t* size) override;
  bool WritePrinterData(const char16_t* name, uint32_t, const void* data, uint32_t size) override;
  bool SetPrinterValue(const char16_t* name, const void* data, uint32_t type,
                       uint32_t size) override;
  // Reads a stored value as a number of four bytes in the machine's own byte order, the form in
  // which SetNamedValue writes it.
  bool GetNamedValue(const char16_t* name, uint32_t* value) override;
  bool SetNamedValue(const char16_t* name, uint32_t value) override;
  // The host has no other modules beside this one, and no values of the user's.
  bool ReadFeatureSet(const char16_t*, FeatureSet*) override { return false; }
  bool DeleteUserValue(const char16_t*) override { return false; }

  const char16_t* GetPrinterName() override { return printerName.c_str(); }
  // The other names are the printer's name too. The pointer leads into printerName, so it goes
  // stale when that string changes.
  const char16_t* GetAlternatePrinterName() override { return GetPrinterName(); }
  const char16_t* GetFullPrinterName() override { return GetPrinterName(); }
  const char16_t* GetModelName() override { return GetPrinterName(); }
  const char16_t* GetDriverDirectory() override { return nullptr; }
  const char16_t* GetHelpFileName() override { return nullptr; }
  CApiDllNameFormatter* GetFormatter() override { return nullptr; }
  void LoadCoreString(uint32_t id, char16_t* text, uint32_t capacity) override;
  // Leaves the name in the caller's buffer as it is.
  void NormalizePrinterName(char*) override {}

  uint32_t GetCodePage() override { return 0; }
  void WideToMultiByte(const char16_t* text, char* result, uint32_t capacity) override;
  void MultiByteToWide(const char* text, char16_t* result, uint32_t capacity) override;
  void MultiByteToWideName(const char* name, char16_t* result, uint32_t capacity) override;
  void CopyWideString(const char16_t* text, char16_t* result, uint32_t capacity) override;

 private:
  // The paper as it is fed, in pixels at `dpi`.
  Size PaperSize(int32_t dpi) const;

  // Backs the pointer that GetPageGeometry returns and is filled anew on each call.
  PageGeometry m_Geometry{};
  ResidentFontList m_ResidentFonts;
};

}  // namespace voxprint
