// The page-description object, through which a core prints one job from one thread at a time:
//
//   AttachCore, EmitStartDoc, { EmitStartPage, drawing calls, EmitEndPage }, EmitEndDoc, Destroy

#pragma once

#include <cstdint>

#include "voxmod/drawing.h"
#include "voxmod/driver_core.h"
#include "voxmod/extension.h"
#include "voxmod/font.h"
#include "voxmod/object.h"

namespace voxmod {

// The answers of the Emit operations. A call that has nothing to draw is done.
inline constexpr uint32_t kEmitDone = 0;
inline constexpr uint32_t kEmitFailed = 1;

// The `context` of the Emit operations is the core's own; the module does not look at it.
class CApiPDL : public CApiObject {
 public:
  virtual void AttachCore(CApiDriverCore* core) = 0;  // Slot 1.
  // Tells the module that the core's render helper has changed.
  virtual void RefreshCoreObject() = 0;  // Slot 2.
  // A value that the module only keeps.
  virtual void SetOption(uint32_t value) = 0;  // Slot 3.
  virtual uint32_t GetOption() = 0;            // Slot 4.

  // The job and its pages.
  virtual uint32_t EmitStartDoc(uint32_t context) = 0;                        // Slot 5.
  virtual uint32_t EmitStartPage(uint32_t context, PageDescriptor page) = 0;  // Slot 6.
  // An `end` other than 0 ends the page, and 0 makes the call do nothing; `backSide` is 1 for the
  // back of a smart-duplex sheet.
  virtual uint32_t EmitEndPage(uint32_t end, uint8_t backSide) = 0;  // Slot 7.
  virtual uint32_t EmitEndDoc() = 0;                                 // Slot 8.

  // Drawing.
  virtual uint32_t EmitTextOut(uint32_t context, const TextOutRecord* record) = 0;  // Slot 9.
  virtual uint32_t EmitStretchBlt(uint32_t context,
                                  const StretchBltRecord* record) = 0;                // Slot 10.
  virtual uint32_t EmitBitBlt(uint32_t context, const BltRecord* record) = 0;         // Slot 11.
  virtual uint32_t EmitPatBlt(uint32_t context, const PatBltRecord* record) = 0;      // Slot 12.
  virtual uint32_t EmitLineTo(uint32_t context, const LineRecord* record) = 0;        // Slot 13.
  virtual uint32_t EmitFillRect(uint32_t context, const FillRectRecord* record) = 0;  // Slot 14.
  virtual uint32_t EmitFillPath(uint32_t context, const FillPathRecord* record) = 0;  // Slot 15.
  virtual uint32_t EmitStrokePath(uint32_t context,
                                  const StrokePathRecord* record) = 0;  // Slot 16.
  virtual uint32_t EmitStrokeAndFillPath(uint32_t context,
                                         const PathDrawRecord* record) = 0;  // Slot 17.
  virtual uint32_t EmitPassThrough(uint32_t context,
                                   const PassThroughRecord* record) = 0;                // Slot 18.
  virtual uint32_t Reserved19(uint32_t context, const void* record) = 0;                // Slot 19.
  virtual uint32_t EmitScanLines(uint32_t context, const ScanLinesRecord* record) = 0;  // Slot 20.

  // The arguments of a forwarding operation are those of a ForwardedCall, and its number is the
  // Capability that an extension needs for it.
  virtual uint32_t ForwardToExtension2(CallStage stage, void* first, void* second, float factor,
                                       uint32_t value, void* record) = 0;  // Slot 21.
  virtual uint32_t ForwardToExtension11(CallStage stage, void* first, void* second, float factor,
                                        uint32_t value, MarkedCallRecord* record) = 0;  // Slot 22.
  virtual uint32_t Reserved23() = 0;                                                    // Slot 23.
  virtual void Reserved24() = 0;                                                        // Slot 24.
  virtual uint32_t Reserved25() = 0;                                                    // Slot 25.
  virtual uint32_t Reserved26() = 0;                                                    // Slot 26.
  virtual uint32_t Reserved27() = 0;                                                    // Slot 27.
  virtual void Reserved28() = 0;                                                        // Slot 28.
  // From now on a scaled picture under a clip rectangle is always cut on the host.
  virtual uint32_t SetNoBltShortcut() = 0;  // Slot 29.
  virtual void Reserved30() = 0;            // Slot 30.
  // Activates the first hook among the extensions.
  virtual void ForwardToExtensionHook() = 0;  // Slot 31.
  // Answers 0 when the hook is switched off.
  virtual uint32_t ForwardToExtensionHookEx(CallStage stage, void* first, void* second,
                                            float factor, uint32_t value,
                                            void* record) = 0;  // Slot 32.
  virtual uint32_t Reserved33() = 0;                            // Slot 33.
  virtual void Reserved34() = 0;                                // Slot 34.
  // Whether the open page has drawn a colour that is not a gray. Known only with metadata on.
  virtual uint8_t IsColorPage() = 0;  // Slot 35.
  // Replaces the job's gray transfer for the rest of the page.
  virtual void SetBrightContrast(int32_t brightness, int32_t contrast) = 0;  // Slot 36.

 protected:
  ~CApiPDL() = default;
};

}  // namespace voxmod
