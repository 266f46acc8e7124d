// Prints one page with a red bar to standard output, the way a driver core written in C would:
//
//   red_bar_c LIBRARY > JOB.prn
//
// It sees nothing of the module but the library. Its objects are tables of slots, and its records
// are declared here as far as it fills them in.

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <uchar.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <dlfcn.h>
#endif

// The records.

typedef struct PageState {
  uint32_t flags;  // Bit 0: the page ends a side of the sheet.
  uint16_t sheetCount;
} PageState;

typedef struct PageDescriptor {
  uint32_t sequence;  // The page's number in the document, from 1.
  uint32_t flags;     // Bit 4: the page list ends here.
} PageDescriptor;

typedef struct MdBase {
  uint32_t features[8];  // Bit 0 of the first: a colour model.
  uint16_t protocol;
  uint16_t rest[12];
} MdBase;
_Static_assert(sizeof(MdBase) == 60, "MdBase");

typedef struct DeviceCapsRecord {
  uint8_t colorClass;
  uint16_t thinPenThreshold;
} DeviceCapsRecord;

typedef struct FormEntry {
  uint16_t paper;
  uint16_t width;  // Tenths of a millimetre, as is the length.
  uint16_t length;
  uint8_t staplePermitted;
} FormEntry;

typedef struct LogBrush {
  uint32_t style;
  uint8_t color[4];
  uint64_t hatch;
} LogBrush;

typedef struct Size {
  int32_t width, height;
} Size;

typedef struct Rect {
  int32_t left, top, right, bottom;
} Rect;

typedef struct FillRectRecord {
  void* brush;
  void* clip;
  const Rect* rects;
  uint32_t count;
} FillRectRecord;

enum {
  kDestroyAndFree = 1,
  kProtocol30 = 30,
  kColorDevice = 2,
  kFormTable = 3,  // A ModelItem.
  kA4 = 9,         // A Paper.
  kPortrait = 1,
  kLastEntry = 1 << 4,  // A flag of PageDescriptor.
};

// The core's objects. Each begins with the address of its table of slots.

typedef void (*Slot)(void);

// Every slot that has nothing to say answers 0: false, null or none. On x64 the caller passes the
// arguments and takes them back, so this one function can stand in for every such slot.
static uint64_t Nothing(void) {
  return 0;
}

static void FillSlots(Slot* slots, size_t count) {
  for (size_t i = 0; i < count; ++i) slots[i] = (Slot)Nothing;
}

// Fills every slot of a table with Nothing, by the table's own size.
#define FILL_SLOTS(table) FillSlots(table, sizeof(table) / sizeof((table)[0]))

typedef struct Object {
  const Slot* slots;
} Object;

// Slot 0 of each. The module destroys none of these objects.
static void* Destroy(Object* self, unsigned flags) {
  (void)flags;
  return self;
}

// CApiDriverSettings: a colour printer of protocol 3.0 that knows A4, without the command language.
// Its printable area lies a sixth of an inch inside the paper's edges.
static const MdBase kModel = {{1}, kProtocol30, {0}};
static const DeviceCapsRecord kCaps = {kColorDevice, 0};
static const FormEntry kForms[] = {{kA4, 2100, 2970, 0}};
static const Size kPrintableArea = {4760, 6815};  // Device pixels.

static const MdBase* GetModelRecord(Object* self) {
  (void)self;
  return &kModel;
}
static const DeviceCapsRecord* GetDeviceCapsRecord(Object* self) {
  (void)self;
  return &kCaps;
}
static const void* GetModelData(Object* self, uint32_t item, uint32_t index) {
  (void)self;
  return item == kFormTable && index == 0 ? &kForms[0] : NULL;
}
static uint32_t GetModelDataCount(Object* self, uint32_t item) {
  (void)self;
  return item == kFormTable ? 1 : 0;
}
static uint16_t GetOrientationClass(Object* self, uint32_t orientationIndex) {
  (void)self;
  (void)orientationIndex;
  return kPortrait;
}
static void GetPageSizePixels(Object* self, uint32_t orientationIndex, Size* size) {
  (void)self;
  (void)orientationIndex;
  *size = kPrintableArea;
}
static bool HasVortapineOverride(Object* self) {
  (void)self;
  return true;
}

static Slot settingsSlots[54];
static Object settings = {settingsSlots};

static void MakeSettings(void) {
  FILL_SLOTS(settingsSlots);
  settingsSlots[0] = (Slot)Destroy;
  settingsSlots[3] = (Slot)GetModelRecord;
  settingsSlots[7] = (Slot)GetDeviceCapsRecord;
  settingsSlots[10] = (Slot)GetModelData;
  settingsSlots[11] = (Slot)GetModelDataCount;
  settingsSlots[14] = (Slot)GetOrientationClass;
  settingsSlots[16] = (Slot)GetPageSizePixels;
  settingsSlots[24] = (Slot)HasVortapineOverride;  // GetVortapineOverride, slot 25, answers false.
}

// CApiDriverCore.
typedef struct Core {
  const Slot* slots;
  bool failed;
} Core;

static const PageState kPageState = {1, 0};

static bool Write(Core* self, const void* bytes, uint32_t length) {
  if (fwrite(bytes, 1, length, stdout) == length) return true;
  self->failed = true;
  return false;
}
static Object* GetSettings(Core* self) {
  (void)self;
  return &settings;
}
static const char16_t* GetDocumentName(Core* self) {
  (void)self;
  return u"Red bar";
}
static const PageState* GetPageState(Core* self) {
  (void)self;
  return &kPageState;
}

static Slot coreSlots[24];

static void MakeCore(Core* core) {
  FILL_SLOTS(coreSlots);
  coreSlots[0] = (Slot)Destroy;
  coreSlots[1] = (Slot)Write;
  coreSlots[2] = (Slot)GetSettings;
  coreSlots[5] = (Slot)GetDocumentName;
  coreSlots[11] = (Slot)GetPageState;
  core->slots = coreSlots;
  core->failed = false;
}

// CApiBrush: solid red.
static LogBrush red = {0, {0xC0, 0x00, 0x00, 0}, 0};

static LogBrush* GetLogBrush(Object* self) {
  (void)self;
  return &red;
}

static Slot brushSlots[9];

static void MakeBrush(Object* brush) {
  FILL_SLOTS(brushSlots);
  brushSlots[0] = (Slot)Destroy;
  brushSlots[1] = (Slot)GetLogBrush;
  brush->slots = brushSlots;
}

// The module's object, CApiPDL: its slots up to the last that this core calls.

typedef struct Pdl Pdl;
typedef struct PdlSlots {
  void* (*Destroy)(Pdl* self, unsigned flags);
  void (*AttachCore)(Pdl* self, Core* core);
  Slot unused1[3];
  uint32_t (*EmitStartDoc)(Pdl* self, uint32_t context);
  uint32_t (*EmitStartPage)(Pdl* self, uint32_t context, PageDescriptor page);
  uint32_t (*EmitEndPage)(Pdl* self, uint32_t end, uint8_t backSide);
  uint32_t (*EmitEndDoc)(Pdl* self);
  Slot unused2[5];
  uint32_t (*EmitFillRect)(Pdl* self, uint32_t context, const FillRectRecord* record);
} PdlSlots;
_Static_assert(offsetof(PdlSlots, EmitFillRect) == 14 * sizeof(Slot), "EmitFillRect is slot 14.");

struct Pdl {
  const PdlSlots* slots;
};

typedef Pdl* (*GetClassFunction)(const char* className, uint32_t interfaceVersion);

static GetClassFunction FindGetClass(const char* libraryPath) {
#ifdef _WIN32
  HMODULE library = LoadLibraryA(libraryPath);
  return library ? (GetClassFunction)(void (*)(void))GetProcAddress(library, "GetClass") : NULL;
#else
  void* library = dlopen(libraryPath, RTLD_NOW);
  return library ? (GetClassFunction)(void (*)(void))dlsym(library, "GetClass") : NULL;
#endif
}

int main(int argc, char** argv) {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  const GetClassFunction getClass = argc == 2 ? FindGetClass(argv[1]) : NULL;
  if (!getClass) return 1;

  Core core;
  Object brush;
  MakeSettings();
  MakeCore(&core);
  MakeBrush(&brush);

  // Any version but 14 would show a message box and wait for a click.
  Pdl* pdl = getClass("CPdlPclXL", 14);
  if (!pdl) return 1;

  const PageDescriptor page = {1, kLastEntry};
  const Rect bar = {0, 0, 4760, 300};
  const FillRectRecord fill = {&brush, NULL, &bar, 1};

  pdl->slots->AttachCore(pdl, &core);
  const bool printed = pdl->slots->EmitStartDoc(pdl, 0) == 0 &&
                       pdl->slots->EmitStartPage(pdl, 0, page) == 0 &&
                       pdl->slots->EmitFillRect(pdl, 0, &fill) == 0 &&
                       pdl->slots->EmitEndPage(pdl, 1, 0) == 0 && pdl->slots->EmitEndDoc(pdl) == 0;
  pdl->slots->Destroy(pdl, kDestroyAndFree);

  // The module does not look at the answer of Write, so the core checks its own output.
  return printed && !core.failed && fflush(stdout) == 0 ? 0 : 1;
}
