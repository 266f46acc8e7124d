// The driver core as the module sees it: the job's output, its settings and its pages. Every object
// and record named here belongs to the core and outlives the module's object.

#pragma once

#include <cstdint>

#include "voxmod/driver_settings.h"
#include "voxmod/object.h"
#include "voxmod/windows_types.h"

namespace voxmod {

class CApiGlyphBitmap;
class CApiRenderHelper;
class CApiSurface;
struct ExtensionList;

struct JobInfo {
  SystemTime submitted;  // UTC.
};

// The page that the core is drawing.
struct PageState {
  uint32_t endsSheetSide : 1;  // Bit 0: clear when the next page is drawn onto the same side.
  uint32_t customSize : 1;     // Bit 1.
  uint32_t : 2;
  uint32_t orientationIndex : 4;  // Bit 4: CApiDriverSettings knows what it stands for.
  uint32_t countsInPageList : 1;  // Bit 8.
  uint32_t : 23;

  uint16_t sheetCount;  // Of a set that is saddle-stapled.
};

// One page of the job, as the page list holds it and as CApiPDL::EmitStartPage receives it.
struct PageDescriptor {
  uint32_t sequence;  // The page's number in the document, from 1.

  uint32_t insertSheet : 1;  // Bit 0.
  uint32_t : 1;
  uint32_t coverSheet : 1;  // Bit 2.
  uint32_t : 1;
  uint32_t lastEntry : 1;         // Bit 4: the page list ends here.
  uint32_t beginsSecondPass : 1;  // Bit 5: of a manual-duplex job.
  uint32_t smartDuplexBack : 1;   // Bit 6: an empty back side that smart duplex may leave out.
  uint32_t : 1;
  uint32_t smartDuplexMark : 1;          // Bit 8.
  uint32_t reversedSmartDuplexMark : 1;  // Bit 9: for a job that comes out turned or face up.
  uint32_t uncounted : 1;                // Bit 10.
  uint32_t : 1;
  uint32_t frontSide : 1;   // Bit 12: in the page list, the transparency and not its backing.
  uint32_t indexTab : 1;    // Bit 13.
  uint32_t neverBlank : 1;  // Bit 14.
  uint32_t : 17;
};

struct TextContext {
  uint32_t : 2;
  uint32_t turned : 1;  // Bit 2.
  uint32_t : 29;
};

// How the core wants its glyph bitmaps treated.
struct GlyphScale {
  uint32_t scaled : 1;  // Bit 0: the factor applies.
  uint32_t : 1;
  uint32_t oriented : 1;  // Bit 2: the bitmaps are asked for by the page's orientation.
  uint32_t : 29;

  float factor;
};

class CApiPageControl : public CApiObject {
 public:
  // Whether the page that is ending must not be printed.
  virtual bool IsPageSuppressed() = 0;  // Slot 1.

 protected:
  ~CApiPageControl() = default;
};

class CApiPageLayout : public CApiObject {
 public:
  virtual bool IsActive() = 0;  // Slot 1.
  // The two sides of the layout, one in each 16-bit half.
  virtual uint32_t GetSizeWord() = 0;  // Slot 2.

 protected:
  ~CApiPageLayout() = default;
};

// An operation that answers a pointer may answer null unless it says otherwise.
class CApiDriverCore : public CApiObject {
 public:
  // Appends to the job; the module's only output. The module does not look at the answer, so a core
  // must remember a failure itself.
  virtual bool Write(const void* bytes, uint32_t length) = 0;  // Slot 1.

  // The module writes nothing for a core that has no settings object.
  virtual CApiDriverSettings* GetSettings() = 0;        // Slot 2.
  virtual CApiRenderHelper* GetRenderHelper() = 0;      // Slot 3.
  virtual const ExtensionList* GetExtensionList() = 0;  // Slot 4.

  // The job.
  virtual const char16_t* GetDocumentName() = 0;       // Slot 5.
  virtual const JobInfo* GetJobInfo() = 0;             // Slot 6.
  virtual PlatformCode GetPlatformCode() = 0;          // Slot 7.
  virtual int32_t GetCopyCount() = 0;                  // Slot 8.
  virtual void SetMonoPageCount(uint32_t count) = 0;   // Slot 9.
  virtual void SetColorPageCount(uint32_t count) = 0;  // Slot 10.

  // The pages.
  virtual const PageState* GetPageState() = 0;  // Slot 11.
  // All pages in order, up to the one marked as the last entry.
  virtual const PageDescriptor* GetPageList() = 0;  // Slot 12.
  virtual CApiPageControl* GetPageControl() = 0;    // Slot 13.
  virtual CApiPageLayout* GetPageLayout() = 0;      // Slot 14.
  virtual CApiSurface* GetPageSurface() = 0;        // Slot 15.
  // A surface as large as the page surface, which the caller destroys.
  virtual CApiSurface* CreateNoticeSurface() = 0;  // Slot 16.
  virtual void StartBanding() = 0;                 // Slot 17.
  // SaveState answers a token for RestoreState.
  virtual uint64_t SaveState() = 0;               // Slot 18.
  virtual void RestoreState(uint64_t token) = 0;  // Slot 19.

  // Text.
  virtual const TextContext* GetTextContext() = 0;    // Slot 20.
  virtual void GetGlyphScale(GlyphScale* scale) = 0;  // Slot 21.
  // The bitmap stays valid until the drawing call returns.
  virtual CApiGlyphBitmap* GetGlyphBitmap(uint32_t fontId, uint16_t code) = 0;  // Slot 22.

  // Reads like CApiDriverSettings::ReadPrinterData.
  virtual bool ReadRegistryValue(PredefinedKey root, const char* subkey, const char* name,
                                 void* buffer, uint32_t* size) = 0;  // Slot 23.

 protected:
  ~CApiDriverCore() = default;
};

}  // namespace voxmod
