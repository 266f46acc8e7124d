/*
 * Plays the driver core in plain C and reaches the object through nothing but its table of
 * function pointers. DriveJobFromC attaches the core, opens a document and a page, lets DrawPage
 * and then CallTheOtherSlots run on that page, and closes everything in reverse order. Each
 * checked call that answers wrongly ends its function with the text of the failed condition, and
 * null means that all went well.
 */
#include "pdl/module/c_core.h"

#include <stddef.h>

typedef struct Pdl Pdl;

typedef struct {
  uint32_t sequence;
  uint32_t flags;
} Page;

typedef uint32_t DrawingSlot(Pdl*, uint32_t context, const void* record);
typedef uint32_t ForwardingSlot(Pdl*, uint32_t stage, void* first, void* second, float factor,
                                uint32_t value, void* record);

// The position of a member decides which function is called, so the order here has to match the
// object's table. The size check below notices a missing or extra slot, but not two that have
// changed places.
typedef struct {
  void* (*destroy)(Pdl*, unsigned flags);
  void (*attachCore)(Pdl*, void* core);
  void (*refreshCoreObject)(Pdl*);
  void (*setOption)(Pdl*, uint32_t value);
  uint32_t (*getOption)(Pdl*);
  uint32_t (*startDoc)(Pdl*, uint32_t context);
  uint32_t (*startPage)(Pdl*, uint32_t context, Page page);
  uint32_t (*endPage)(Pdl*, uint32_t end, uint8_t backSide);
  uint32_t (*endDoc)(Pdl*);
  DrawingSlot* textOut;
  DrawingSlot* stretchBlt;
  DrawingSlot* bitBlt;
  DrawingSlot* patBlt;
  DrawingSlot* lineTo;
  DrawingSlot* fillRect;
  DrawingSlot* fillPath;
  DrawingSlot* strokePath;
  DrawingSlot* strokeAndFillPath;
  DrawingSlot* passThrough;
  DrawingSlot* reserved19;
  DrawingSlot* scanLines;
  ForwardingSlot* forwardToExtension2;
  ForwardingSlot* forwardToExtension11;
  uint32_t (*reserved23)(Pdl*);
  void (*reserved24)(Pdl*);
  uint32_t (*reserved25)(Pdl*);
  uint32_t (*reserved26)(Pdl*);
  uint32_t (*reserved27)(Pdl*);
  void (*reserved28)(Pdl*);
  uint32_t (*setNoBltShortcut)(Pdl*);
  void (*reserved30)(Pdl*);
  void (*forwardToExtensionHook)(Pdl*);
  ForwardingSlot* forwardToExtensionHookEx;
  uint32_t (*reserved33)(Pdl*);
  void (*reserved34)(Pdl*);
  uint8_t (*isColorPage)(Pdl*);
  void (*setBrightContrast)(Pdl*, int32_t brightness, int32_t contrast);
} PdlTable;

_Static_assert(sizeof(PdlTable) == 37 * sizeof(void*), "The interface has 37 slots.");

// The object is known only by its first word, the pointer to its table.
struct Pdl {
  const PdlTable* table;
};

enum { kIndexTabPage = 0x2000, kCountFirst = 0x20, kForwarded = 0x2000, kCopyPen = 13 };

// Returns the condition's text from the enclosing function, which therefore has to return const
// char*. The text is a string literal, so it stays valid after the return.
#define REQUIRE(condition) \
  if (!(condition)) return #condition

static const char* DrawPage(Pdl* pdl, void* brush) {
  const PdlTable* slots = pdl->table;
  const int32_t corners[] = {10, 20, 30, 40};
  // The local structs stand for the records that the slots read through an untyped pointer, so the
  // order of members matters: clip comes before brush here, but brush before clip in the fill.
  const struct {
    void* clip;
    void* brush;
    int32_t rect[4];
    uint32_t mix;
  } patBlt = {NULL, brush, {1, 2, 3, 4}, kCopyPen};
  const struct {
    void* clip;
    void* brush;
    uint32_t count;
    const int32_t* points;
    uint32_t mix;
  } line = {NULL, brush, 2, corners, kCopyPen};
  const struct {
    void* brush;
    void* clip;
    const int32_t* rects;
    uint32_t count;
  } fill = {brush, NULL, corners, 1};
  // The length of 5 includes the two leading bytes that the flag announces as the place of a
  // count. Only "raw" is to reach the stream.
  const struct {
    uint32_t flags;
    uint32_t length;
    const char* data;
  } passThrough = {kCountFirst, 5, "..raw"};

  slots->setBrightContrast(pdl, 0, 0);
  // The answer turns from 0 to 1 in the course of this page, so this check has to come before the
  // red brush is used.
  REQUIRE(slots->isColorPage(pdl) == 0);
  REQUIRE(slots->patBlt(pdl, 0, &patBlt) == 0);
  REQUIRE(slots->lineTo(pdl, 0, &line) == 0);
  REQUIRE(slots->fillRect(pdl, 0, &fill) == 0);
  REQUIRE(slots->passThrough(pdl, 0, &passThrough) == 0);
  REQUIRE(slots->isColorPage(pdl) == 1);

  // Without a record these draw nothing.
  slots->textOut(pdl, 0, NULL);
  slots->stretchBlt(pdl, 0, NULL);
  slots->bitBlt(pdl, 0, NULL);
  slots->fillPath(pdl, 0, NULL);
  slots->strokePath(pdl, 0, NULL);
  slots->strokeAndFillPath(pdl, 0, NULL);
  slots->scanLines(pdl, 0, NULL);
  return NULL;
}

static const char* CallTheOtherSlots(Pdl* pdl) {
  const PdlTable* slots = pdl->table;
  uint32_t markedRecord[] = {0, kForwarded};

  REQUIRE(slots->getOption(pdl) == 0);
  slots->setOption(pdl, 7);
  REQUIRE(slots->getOption(pdl) == 7);

  REQUIRE(slots->forwardToExtension11(pdl, 1, NULL, NULL, 0, 0, markedRecord) == 1);
  slots->forwardToExtensionHook(pdl);
  REQUIRE(slots->forwardToExtensionHookEx(pdl, 0, NULL, NULL, 0, 0, NULL) == 0);
  // Stays behind the other forwarding calls, because the C++ test looks for 1.5 and 7 in the last
  // call that the extension received.
  REQUIRE(slots->forwardToExtension2(pdl, 1, NULL, NULL, 1.5F, 7, NULL) == 1);

  REQUIRE(slots->reserved19(pdl, 0, NULL) == 0);
  REQUIRE(slots->reserved23(pdl) == 1);
  slots->reserved24(pdl);
  REQUIRE(slots->reserved25(pdl) == 1);
  REQUIRE(slots->reserved26(pdl) == 0);
  REQUIRE(slots->reserved27(pdl) == 1);
  slots->reserved28(pdl);
  REQUIRE(slots->setNoBltShortcut(pdl) == 1);
  slots->reserved30(pdl);
  REQUIRE(slots->reserved33(pdl) == 1);
  slots->reserved34(pdl);
  return NULL;
}

const char* DriveJobFromC(void* object, const struct CoreObjects* objects) {
  Pdl* pdl = object;
  const PdlTable* slots = pdl->table;
  const Page page = {0, kIndexTabPage};

  slots->attachCore(pdl, objects->core);
  slots->refreshCoreObject(pdl);
  REQUIRE(slots->startDoc(pdl, 0) == 0);
  REQUIRE(slots->startPage(pdl, 0, page) == 0);
  // The result is kept rather than returned at once, so that the page, the document and the object
  // are still brought to their end after a wrong answer. The other slots are then left out.
  const char* wrongCall = DrawPage(pdl, objects->redBrush);
  if (wrongCall == NULL) wrongCall = CallTheOtherSlots(pdl);
  REQUIRE(slots->endPage(pdl, 1, 0) == 0);
  REQUIRE(slots->endDoc(pdl) == 0);
  REQUIRE(slots->destroy(pdl, 1) == object);
  return wrongCall;
}
