// A driver core for tests. Its answers are plain fields, and it keeps what the module writes.
//
// It starts as a monochrome printer without options: one copy on A4 portrait at 600 dpi, protocol
// 3.0, with the command language left to the model and the registry.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "voxmod/driver_core.h"
#include "voxmod/extension.h"
#include "voxmod/font.h"

namespace voxmod::test {

using Bytes = std::vector<uint8_t>;
using ValueStore = std::map<std::u16string, Bytes, std::less<>>;

// Stored values as the driver's user interface writes them: texts have their terminators.
Bytes TextValue(std::string_view text);
Bytes WideTextValue(std::u16string_view text);
Bytes DwordValue(uint32_t number);

class FakeSettings : public Implementation<CApiDriverSettings> {
 public:
  // The records that the core claims not to have.
  struct Missing {
    bool devMode = false;
    bool job = false;
    bool model = false;
    bool device = false;
    bool output = false;
    bool options = false;
    bool caps = false;
    bool systemInfo = false;
    bool geometry = false;
    bool mediaTypes = false;
  };

  FakeSettings();

  DevMode devMode{};
  JobSettings job{};
  MdBase model{};
  DeviceSettings device{};
  OutputSettings output{};
  OptionTable options{};
  DeviceCapsRecord caps{};
  SystemInfo systemInfo{};
  PageGeometry geometry{};
  Missing missing;
  std::map<RecordId, ExtensionRecord> extensionRecords;

  std::vector<FormEntry> forms;
  std::vector<SourceEntry> sources;
  std::vector<UnitEntry> units;
  std::optional<FontDataItem> fontData;
  CApiDeviceFontList* deviceFonts = nullptr;

  // Every page lies as devMode.dmOrientation says, unless its orientation index is listed here.
  std::map<uint32_t, PageOrientation> orientations;
  std::optional<Point> pageOrigin;
  Size pageSize{4760, 6814};
  Size paperExtent{4960, 7014};
  std::map<PaperSource, PaperSource> mappedSources;
  std::map<std::pair<SourceQuery, PaperSource>, uint32_t> sourceOverrides;

  PlatformCode platformCode = PlatformCode::Wide;
  uint16_t uiLanguage = static_cast<uint16_t>(Language::English);
  bool specialLayoutMode = false;
  bool colorAvailable = false;
  std::optional<bool> commandLanguage;
  bool userContext = false;
  bool secondUserContext = false;
  bool spreadsheetBoxMode = false;
  bool usePrinterData = false;
  std::map<Family, uint32_t> familyControlIds;

  ValueStore printerData;    // ReadPrinterData, the named values and the feature sets.
  ValueStore printerValues;  // GetPrinterValue and QueryValue.
  bool printerDataWritable = true;
  bool printerValuesWritable = true;
  std::vector<std::u16string> deletedUserValues;

  std::u16string printerName = u"Laser";
  std::u16string alternatePrinterName = u"Laser";
  std::u16string fullPrinterName = u"Laser";
  std::u16string modelName;
  std::u16string driverDirectory = u"C:\\Driver\\";
  std::u16string helpFileName;
  CApiDllNameFormatter* formatter = nullptr;
  std::map<uint32_t, std::u16string> strings;
  uint32_t codePage = 0;

  DevMode* GetDevMode() override { return missing.devMode ? nullptr : &devMode; }
  JobSettings* GetJobSettings() override { return missing.job ? nullptr : &job; }
  const MdBase* GetModelRecord() override { return missing.model ? nullptr : &model; }
  DeviceSettings* GetDeviceSettings() override { return missing.device ? nullptr : &device; }
  const OutputSettings* GetOutputSettings() override { return missing.output ? nullptr : &output; }
  const OptionTable* GetOptionTable() override { return missing.options ? nullptr : &options; }
  const DeviceCapsRecord* GetDeviceCapsRecord() override { return missing.caps ? nullptr : &caps; }
  const SystemInfo* GetSystemInfo() override { return missing.systemInfo ? nullptr : &systemInfo; }
  void* GetSettingsRecord(RecordId id, uint32_t index) override;
  const void* GetModelData(ModelItem item, uint32_t index) override;
  uint32_t GetModelDataCount(ModelItem item) override;
  CApiDeviceFontList* GetDeviceFontList() override { return deviceFonts; }

  const PageGeometry* GetPageGeometry() override { return missing.geometry ? nullptr : &geometry; }
  PageOrientation GetOrientationClass(uint32_t orientationIndex) override;
  bool GetPageOriginRecord(Point* origin, uint32_t orientationIndex) override;
  void GetPageSizePixels(uint32_t, Size* size) override { *size = pageSize; }
  void GetPaperExtent(uint32_t, Size* size) override { *size = paperExtent; }
  PaperSource MapPaperSource(PaperSource source) override;
  bool GetSourceOverride(SourceQuery query, PaperSource source, uint32_t* value) override;

  PlatformCode GetPlatformCode() override { return platformCode; }
  uint16_t GetUILanguage() override { return uiLanguage; }
  bool IsSpecialLayoutMode() override { return specialLayoutMode; }
  bool IsColorAvailable() override { return colorAvailable; }
  bool HasVortapineOverride() override { return commandLanguage.has_value(); }
  bool GetVortapineOverride() override { return commandLanguage.value_or(false); }
  bool IsUserContext() override { return userContext; }
  bool IsUserContext2() override { return secondUserContext; }
  bool IsSpreadsheetBoxMode() override { return spreadsheetBoxMode; }
  bool UsePrinterData() override { return usePrinterData; }
  uint32_t GetFamilyControlId(Family family) override { return familyControlIds[family]; }

  bool ReadPrinterData(const char16_t* name, void* buffer, uint32_t* size) override;
  bool GetPrinterValue(const char16_t* name, void* buffer, uint32_t* size) override;
  bool QueryValue(const char16_t* name, void* buffer, uint32_t* size) override;
  bool WritePrinterData(const char16_t* name, uint32_t type, const void* data,
                        uint32_t size) override;
  bool SetPrinterValue(const char16_t* name, const void* data, uint32_t type,
                       uint32_t size) override;
  bool GetNamedValue(const char16_t* name, uint32_t* value) override;
  bool SetNamedValue(const char16_t* name, uint32_t value) override;
  bool ReadFeatureSet(const char16_t* name, FeatureSet* record) override;
  bool DeleteUserValue(const char16_t* name) override;

  const char16_t* GetPrinterName() override { return printerName.c_str(); }
  const char16_t* GetAlternatePrinterName() override { return alternatePrinterName.c_str(); }
  const char16_t* GetFullPrinterName() override { return fullPrinterName.c_str(); }
  const char16_t* GetModelName() override { return modelName.c_str(); }
  const char16_t* GetDriverDirectory() override { return driverDirectory.c_str(); }
  const char16_t* GetHelpFileName() override { return helpFileName.c_str(); }
  CApiDllNameFormatter* GetFormatter() override { return formatter; }
  void LoadCoreString(uint32_t id, char16_t* text, uint32_t capacity) override;
  void NormalizePrinterName(char*) override {}

  uint32_t GetCodePage() override { return codePage; }
  void WideToMultiByte(const char16_t* text, char* result, uint32_t capacity) override;
  void MultiByteToWide(const char* text, char16_t* result, uint32_t capacity) override;
  void MultiByteToWideName(const char* name, char16_t* result, uint32_t capacity) override;
  void CopyWideString(const char16_t* text, char16_t* result, uint32_t capacity) override;
};

class FakePageControl : public Implementation<CApiPageControl> {
 public:
  bool suppressed = false;

  bool IsPageSuppressed() override { return suppressed; }
};

class FakePageLayout : public Implementation<CApiPageLayout> {
 public:
  bool active = false;
  uint32_t sizeWord = 0;

  bool IsActive() override { return active; }
  uint32_t GetSizeWord() override { return sizeWord; }
};

class RecordingCore : public Implementation<CApiDriverCore> {
 public:
  RecordingCore();

  // What was written since the last call.
  std::string Take() { return std::exchange(written, {}); }

  std::string written;
  FakeSettings settings;
  CApiRenderHelper* renderHelper = nullptr;
  std::vector<ExtensionList::Entry> extensions;

  std::u16string documentName = u"Report";
  std::optional<JobInfo> jobInfo;
  int32_t copyCount = 1;
  std::optional<uint32_t> monoPageCount;
  std::optional<uint32_t> colorPageCount;

  PageState pageState{};
  std::vector<PageDescriptor> pageList;
  FakePageControl pageControl;
  FakePageLayout pageLayout;
  CApiSurface* pageSurface = nullptr;
  CApiSurface* noticeSurface = nullptr;  // Handed to the module once, which then owns it.
  int openSavedStates = 0;

  TextContext textContext{};
  GlyphScale glyphScale{};
  std::map<uint16_t, CApiGlyphBitmap*> glyphBitmaps;  // By code, for every font.

  // The machine-wide values, by name, whatever their key.
  std::map<std::string, Bytes, std::less<>> registry;

  bool Write(const void* bytes, uint32_t length) override;

  CApiDriverSettings* GetSettings() override { return &settings; }
  CApiRenderHelper* GetRenderHelper() override { return renderHelper; }
  const ExtensionList* GetExtensionList() override;

  const char16_t* GetDocumentName() override { return documentName.c_str(); }
  const JobInfo* GetJobInfo() override { return jobInfo ? &*jobInfo : nullptr; }
  PlatformCode GetPlatformCode() override { return settings.platformCode; }
  int32_t GetCopyCount() override { return copyCount; }
  void SetMonoPageCount(uint32_t count) override { monoPageCount = count; }
  void SetColorPageCount(uint32_t count) override { colorPageCount = count; }

  const PageState* GetPageState() override { return &pageState; }
  const PageDescriptor* GetPageList() override;
  CApiPageControl* GetPageControl() override { return &pageControl; }
  CApiPageLayout* GetPageLayout() override { return &pageLayout; }
  CApiSurface* GetPageSurface() override { return pageSurface; }
  CApiSurface* CreateNoticeSurface() override { return std::exchange(noticeSurface, nullptr); }
  void StartBanding() override {}
  uint64_t SaveState() override { return ++openSavedStates; }
  void RestoreState(uint64_t token) override { openSavedStates = static_cast<int>(token) - 1; }

  const TextContext* GetTextContext() override { return &textContext; }
  void GetGlyphScale(GlyphScale* scale) override { *scale = glyphScale; }
  CApiGlyphBitmap* GetGlyphBitmap(uint32_t fontId, uint16_t code) override;

  bool ReadRegistryValue(PredefinedKey root, const char* subkey, const char* name, void* buffer,
                         uint32_t* size) override;

 private:
  ExtensionList m_ExtensionList{};
};

}  // namespace voxmod::test
