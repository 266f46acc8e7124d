// The stand-in driver core: what the module sees of the host.

#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/settings.h"
#include "drawing/page_surface.h"
#include "drawing/render_helper.h"
#include "text/font.h"
#include "voxmod/driver_core.h"

namespace voxprint {

// Where the job's bytes go. The module does not hear of a failure, so the sink remembers it.
class ByteSink {
 public:
  virtual bool Write(std::span<const uint8_t> bytes) noexcept = 0;
  // Throws a JobError when a write has failed.
  virtual void Check() const = 0;

 protected:
  // Protected and not virtual: a sink cannot be deleted through this interface, so it stays with
  // whoever made it.
  ~ByteSink() = default;
};

// Hands out pointers to its own members, which stay its property and are good for as long as it
// lives. Where it has nothing to offer, it answers null, zero or false, or does nothing.
class Core : public Implementation<CApiDriverCore> {
 public:
  explicit Core(ByteSink& sink) : m_Sink(sink) {}

  Settings settings;
  RenderHelper renderHelper;
  FontLibrary fonts;
  std::u16string documentName;
  StoredValues registry;  // Machine-wide values by name, whatever their key.
  std::vector<PageDescriptor> pageList;
  PageState pageState{};

  bool Write(const void* bytes, uint32_t length) override {
    return m_Sink.Write({static_cast<const uint8_t*>(bytes), length});
  }

  CApiDriverSettings* GetSettings() override { return &settings; }
  CApiRenderHelper* GetRenderHelper() override { return &renderHelper; }
  const ExtensionList* GetExtensionList() override { return nullptr; }

  const char16_t* GetDocumentName() override { return documentName.c_str(); }
  const JobInfo* GetJobInfo() override { return nullptr; }
  PlatformCode GetPlatformCode() override { return settings.GetPlatformCode(); }
  int32_t GetCopyCount() override { return settings.job.copies; }
  void SetMonoPageCount(uint32_t) override {}
  void SetColorPageCount(uint32_t) override {}

  const PageState* GetPageState() override { return &pageState; }
  // The pointer goes stale when the list grows, so the list should be complete before the module
  // asks.
  const PageDescriptor* GetPageList() override { return pageList.data(); }
  CApiPageControl* GetPageControl() override { return nullptr; }
  CApiPageLayout* GetPageLayout() override { return nullptr; }
  CApiSurface* GetPageSurface() override {
    // Made on the first call and kept. Paper, resolution, orientation and colour must be settled
    // by then, as later changes do not reach this surface.
    if (!m_pPageSurface) m_pPageSurface = NewPage();
    return m_pPageSurface.get();
  }
  // Unlike the page surface, this is a new one on each call, and release() passes its ownership to
  // the caller.
  CApiSurface* CreateNoticeSurface() override { return NewPage().release(); }
  void StartBanding() override {}
  uint64_t SaveState() override { return 0; }
  void RestoreState(uint64_t) override {}

  const TextContext* GetTextContext() override { return nullptr; }
  void GetGlyphScale(GlyphScale* scale) override { *scale = {}; }
  CApiGlyphBitmap* GetGlyphBitmap(uint32_t fontId, uint16_t code) override {
    return fonts.GetGlyphBitmap(fontId, code);
  }

  bool ReadRegistryValue(PredefinedKey, const char*, const char* name, void* buffer,
                         uint32_t* size) override {
    // Widened char by char, which keeps ASCII names as they are.
    const std::string_view narrow = name;
    return ReadValue(registry, std::u16string(narrow.begin(), narrow.end()), buffer, size);
  }

 private:
  // The surface covers the printable area, without the margins, and has colour only if both the
  // model and the job do.
  OwnedSurface NewPage() {
    Size size{};
    settings.GetPageSizePixels(pageState.orientationIndex, &size);
    return CreatePageSurface(size, settings.IsColorAvailable());
  }

  // Not owned: the sink must outlive the core.
  ByteSink& m_Sink;
  OwnedSurface m_pPageSurface;
};

}  // namespace voxprint
