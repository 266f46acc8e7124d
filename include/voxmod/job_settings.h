// What the user chose for one job. The record belongs to the core; a few writers change it for the
// rest of the job. The comments give the bit positions within each word. A text that fills its
// field need not be terminated.

#pragma once

#include <cstdint>

#include "voxmod/windows_types.h"

namespace voxmod {

// Layout.

struct DuplexFlags {
  uint16_t automatic : 1;    // Bit 0.
  uint16_t manual : 1;       // Bit 1.
  uint16_t noticeSheet : 1;  // Bit 2: a manual job begins with a sheet of instructions.
  uint16_t enabled : 1;      // Bit 3.
  uint16_t : 12;

  constexpr bool IsTwoSided() const { return automatic || manual; }
};

struct BookletWord {
  static constexpr uint16_t kFoldedByPrinter = 2;
  static constexpr uint16_t kLaidOutByHost = 1;

  uint16_t chosen : 1;  // Bit 0.
  uint16_t : 1;
  uint16_t edge : 2;       // Bit 2: 0 opens on the left, anything else on the right.
  uint16_t foldCount : 8;  // Bit 4: 0 stands for 5.
  uint16_t folding : 2;    // Bit 12.
  uint16_t kind : 2;       // Bit 14.

  // The printer makes a booklet of the pages.
  constexpr bool IsOn() const { return chosen && kind != kLaidOutByHost; }
  // The pages arrive as finished sides, whatever the number of pages per sheet says.
  constexpr bool IsLaidOutByHost() const { return chosen && kind == kLaidOutByHost; }
};

struct ScaleWord {
  static constexpr uint32_t kFullSize = 100;

  uint32_t : 7;
  uint32_t percentX : 12;  // Bit 7.
  uint32_t percentY : 12;  // Bit 19.
  uint32_t off : 1;        // Bit 31.

  // A scaled job prints on the form of JobSettings::formIndex, not on the document's paper.
  constexpr bool IsScaled() const {
    return !off && (percentX != kFullSize || percentY != kFullSize);
  }
};

struct CustomSize {
  uint32_t width;
  uint32_t length;
  uint32_t metric : 4;  // Bit 0: non-zero for tenths of a millimetre, else thousandths of an inch.
  uint32_t : 28;
};

// The edge of the paper that enters the printer first, and which way up the image lies.
enum class FeedMode : uint16_t {
  LongEdge = 0,
  LongEdgeTurned = 1,
  ShortEdge = 2,
  ShortEdgeTurned = 3,
  ByOrientation = 4,  // Each orientation has a FeedChoice of its own.
};

enum class FeedChoice : uint16_t { LongEdge, LongEdgeTurned, ShortEdge, ShortEdgeTurned };

struct FeedEdge {
  FeedMode mode : 8;  // Bit 0.
  uint16_t : 1;
  uint16_t chosen : 1;              // Bit 9.
  PageOrientation orientation : 2;  // Bit 10: the orientation for which the setting was made.
  FeedChoice portrait : 2;          // Bit 12.
  FeedChoice landscape : 2;         // Bit 14.

  // Second word: the same two for forms outside the model's form set.
  FeedChoice otherPortrait : 2;   // Bit 0.
  FeedChoice otherLandscape : 2;  // Bit 2.
  uint16_t : 12;

  static constexpr bool IsShortEdge(FeedChoice choice) { return choice >= FeedChoice::ShortEdge; }
  // A mode above ByOrientation is not a short-edge mode.
  constexpr bool FeedsShortEdge() const {
    if (mode == FeedMode::ByOrientation) return IsShortEdge(portrait) && IsShortEdge(landscape);
    return mode == FeedMode::ShortEdge || mode == FeedMode::ShortEdgeTurned;
  }
};

// Finishing.

enum class StaplePosition : uint16_t {
  Default = 0,
  Saddle = 1,
  UpperLeft = 2,
  Two = 3,
  UpperRight = 4,
  LeftTwo = 5,
  RightTwo = 6,
  UpperTwo = 7,
  LowerLeft = 8,
  LowerRight = 9,
};

struct StapleWord {
  StaplePosition position : 8;  // Bit 0.
  uint16_t available : 1;       // Bit 8.
  uint16_t chosen : 1;          // Bit 9.
  uint16_t count : 6;           // Bit 10: sheets in a stapled set.

  constexpr bool IsOn() const { return available && chosen; }
};

// From LeftEdge on the setting names an edge, and from LeftMain on also one of two hole patterns.
enum class PunchSetting : uint16_t {
  Default = 0,
  TwoHoles = 2,
  ThreeHoles = 3,
  FourHoles = 4,
  LeftEdge = 5,
  RightEdge = 6,
  UpperEdge = 7,
  LeftMain = 8,
  RightMain = 9,
  UpperMain = 10,
  LeftSub = 11,
  RightSub = 12,
  UpperSub = 13,
};

struct PunchWord {
  PunchSetting setting : 14;  // Bit 0.
  uint16_t available : 1;     // Bit 14.
  uint16_t chosen : 1;        // Bit 15.

  constexpr bool IsOn() const { return available && chosen; }
};

struct FoldWord {
  uint32_t twoFold : 1;             // Bit 0.
  uint32_t threeScroll : 1;         // Bit 1.
  uint32_t twoFoldCount : 6;        // Bit 2.
  uint32_t threeScrollCount : 6;    // Bit 8.
  uint32_t leftSideUp : 1;          // Bit 14.
  uint32_t threeScrollOutside : 1;  // Bit 15.
  uint32_t : 16;

  // Second word.
  uint32_t twoFoldOutside : 1;  // Bit 0.
  uint32_t : 31;
};

struct OutputBinWord {
  uint16_t index : 12;         // Bit 0: the mailbox or numbered tray, from 0.
  uint16_t chosen : 1;         // Bit 12.
  uint16_t separatorTray : 1;  // Bit 13.
  uint16_t : 2;
};

// Special sheets of the main printer line, which the page stream feeds itself.

// A MediaType or a PaperSource that may be chosen for a special sheet.
struct SheetChoice {
  uint16_t chosen : 1;  // Bit 0.
  uint16_t code : 15;   // Bit 1.
};

struct CoverSheets {
  uint32_t on : 1;  // Bit 0.
  uint32_t : 1;
  uint32_t backCover : 1;  // Bit 2: a later sheet follows, with a media type or tray of its own.
  uint32_t : 3;
  uint32_t twoSided : 1;  // Bit 6: the next page continues the sheet.
  uint32_t : 25;

  SheetChoice firstMedia;
  SheetChoice firstTray;
  SheetChoice laterMedia;
  SheetChoice laterTray;
};

struct InsertSheets {
  uint32_t on : 1;  // Bit 0.
  uint32_t : 31;

  // Media word.
  uint16_t twoSided : 1;     // Bit 0: the next page continues the sheet.
  uint16_t mediaChosen : 1;  // Bit 1.
  uint16_t mediaCode : 14;   // Bit 2.

  SheetChoice tray;
  uint16_t pages[50];
};

// The backing sheets that separate transparencies.
struct InterleaveSheets {
  uint32_t on : 1;       // Bit 0.
  uint32_t printed : 1;  // Bit 1: the core sends each page twice, once for the backing sheet.
  uint32_t : 30;

  SheetChoice media;
  SheetChoice tray;
};

enum class IndexTabBase : int16_t { Letter = 1, A4 = 2 };

struct IndexTabs {
  uint32_t tabClass;
  IndexTabBase base;  // With the extension, the size of a class that has no size of its own.
  float extension;    // Millimetres.
};

// Special sheets of the second printer line, which the printer adds on its own.

struct PrinterCovers {
  uint32_t on : 1;         // Bit 0.
  uint32_t frontOnly : 1;  // Bit 1.
  uint32_t backCover : 1;  // Bit 2.
  uint32_t printed : 1;    // Bit 3.
  uint32_t : 28;

  // Second word, for the cover of a booklet.
  uint32_t bookletPrinted : 1;        // Bit 0.
  uint32_t bookletPrintedInside : 1;  // Bit 1.
  uint32_t : 30;

  uint16_t tray;
};

struct PrinterInserts {
  uint32_t on : 1;       // Bit 0.
  uint32_t printed : 1;  // Bit 1.
  uint32_t page1 : 9;    // Bit 2.
  uint32_t page2 : 9;    // Bit 11.
  uint32_t page3 : 9;    // Bit 20.
  uint32_t : 3;
  uint32_t page4 : 9;  // Bit 0.
  uint32_t page5 : 9;  // Bit 9.
  uint32_t page6 : 9;  // Bit 18.
  uint32_t : 5;
  uint32_t page7 : 9;  // Bit 0.
  uint32_t page8 : 9;  // Bit 9.
  uint32_t page9 : 9;  // Bit 18.
  uint32_t : 5;
  uint32_t page10 : 9;  // Bit 0.
  uint32_t : 23;

  uint16_t sourceIndex;  // Into the model's sources.
};

struct PrinterSeparators {
  uint32_t on : 1;       // Bit 0.
  uint32_t printed : 1;  // Bit 1.
  uint32_t : 30;

  uint16_t sourceIndex;  // Into the model's sources.
};

struct CarbonCopies {
  struct Entry {
    int32_t quantity;  // 0 when the entry is not used.
    uint32_t reserved[2];
  };

  uint8_t on;
  uint16_t originals;
  Entry entries[16];
};

// Colour.

enum class JobColorMode : uint16_t {
  Color = 0,
  QuickColor = 1,
  Monochrome = 2,
  ByOptions = 3,  // ColorOptions::grayPrint decides.
  FullColor = 4,
  DualColor = 5,
};

struct ColorOptions {
  uint16_t screen : 3;            // Bit 0.
  uint16_t pureGray : 1;          // Bit 3.
  uint16_t fourBitsPerPixel : 1;  // Bit 4.
  uint16_t highGloss : 1;         // Bit 5.
  uint16_t grayPrint : 1;         // Bit 6: also switches colour matching off.
  uint16_t matchColors : 1;       // Bit 7.
  uint16_t : 8;
};

struct ColorMatching {
  uint32_t : 1;
  uint32_t off : 1;        // Bit 1.
  uint32_t noCommand : 1;  // Bit 2.
  uint32_t : 29;
  uint32_t enabled : 1;  // Bit 0.
  uint32_t : 31;
  uint16_t setting : 4;  // Bit 0.
  uint16_t : 12;

  // The custom setting.
  uint16_t customMode : 4;  // Bit 0.
  uint16_t whitePoint : 4;  // Bit 4.
  uint16_t : 8;
  int32_t coordinates[6];  // Thousandths.
  int32_t gamma;           // Tenths.
};

enum class AdjustmentKind : uint32_t { RgbLevels = 1, HueAndLightness = 3 };

struct ColorAdjustment {
  AdjustmentKind kind : 2;  // Bit 0.
  uint32_t hueMode : 3;     // Bit 2.
  uint32_t : 27;

  uint32_t reserved;
  int32_t singleHue;
  float hues[6];  // Red, yellow, green, cyan, blue, magenta.
  float lightness;
  float contrast;
  float saturation;
  float levels[3];  // Red, green, blue.
  uint32_t on;

  constexpr bool HasSingleHue() const { return hueMode == 0; }
  constexpr bool HasSixHues() const { return hueMode >= 1 && hueMode <= 6; }
};

enum class ColorProduct : uint16_t { Pantone = 14, ChinaRed = 15 };

// How thin lines are made thinner still.
enum class ThinLineOption : uint16_t {
  None = 0,
  StraightHairlines = 1,  // Horizontal and vertical lines of width 1 get width 0.
  AllHairlines = 2,       // Every line of width 1 gets width 0.
  AllLines = 3,           // Every line gets one pixel thinner.
};

// Storage in the printer.

enum class HoldMode : uint32_t {
  Public = 0,
  Proof = 1,
  Store = 2,
  Private = 3,
  Temporary = 5,
  Permanent = 6,
  VirtualMailbox = 7,
  PrivateData = 8,
  FormGallery = 9,
  UserBox = 10,
};

// Storage asked for in PJL.
struct HoldWord {
  HoldMode mode : 20;           // Bit 0.
  uint32_t on : 1;              // Bit 20.
  uint32_t sendAccessCode : 1;  // Bit 21.
  uint32_t secondUserText : 1;  // Bit 22.
  uint32_t : 9;

  constexpr bool IsUserBox() const { return on && mode == HoldMode::UserBox; }
};

// Storage asked for in the command language: Temporary, Permanent or VirtualMailbox.
struct StorageWord {
  HoldMode mode : 30;  // Bit 0.
  uint32_t on : 1;     // Bit 30.
  uint32_t : 1;
};

enum class ProcessMode : uint32_t { QuickPrint, SharedData, PrivateData, FormGallery };

// Storage asked for on the second printer line.
struct ProcessWord {
  ProcessMode mode : 30;  // Bit 0.
  uint32_t on : 1;        // Bit 30.
  uint32_t : 1;
};

struct BarcodeWord {
  uint32_t on : 1;             // Bit 0.
  uint32_t everyPage : 1;      // Bit 1.
  uint32_t otherPosition : 1;  // Bit 2: adds 128 to the position.
  uint32_t position : 4;       // Bit 3.
  uint32_t : 25;
};

// Every other kind means that the user is prompted for the box.
enum class BoxKind : uint16_t { Specific = 1 };

struct UserBox {
  BoxKind kind;
  uint16_t number;
  char password[17];
};

// The printer's status reports to a host.
struct SendMode {
  uint32_t on : 1;  // Bit 0.
  uint32_t : 31;
  uint32_t lock : 1;  // Bit 0.
  uint32_t : 31;

  uint32_t port;     // 0 stands for 9100.
  char address[16];  // Twelve digits, three for each byte of an IPv4 address.
};

// Every other format code means blanks in the time stamp.
enum class JobNameFormat : uint16_t { Underscores = 7 };

struct JobName {
  uint32_t useCustom : 1;  // Bit 0.
  uint32_t : 31;
  uint16_t removeApplication : 1;  // Bit 0.
  uint16_t : 15;

  JobNameFormat format;
  uint8_t noTimeStamp;
  char custom[81];
  char secondCustom[260];  // Stands in for an empty custom name.
  char fixed[80];          // Replaces any other name when it is not empty.
};

struct JobSettings {
  // Job flags word.
  uint32_t : 2;
  uint32_t turnPage : 1;         // Bit 2: by 180 degrees.
  uint32_t turnBackSide : 1;     // Bit 3.
  uint32_t imageRefinement : 1;  // Bit 4.
  uint32_t : 1;
  uint32_t rotatedCollation : 1;  // Bit 6.
  uint32_t collate : 1;           // Bit 7.
  uint32_t : 2;
  uint32_t offsetStacking : 1;  // Bit 10.
  uint32_t mainStack : 1;       // Bit 11: a mailbox unit puts the job on its stack.
  uint32_t faceUp : 1;          // Bit 12: so backing sheets go before their transparencies.
  uint32_t : 7;
  uint32_t tonerSaveLevel : 4;  // Bit 20: 0 is off.
  uint32_t systemInfo : 1;      // Bit 24.
  uint32_t : 1;
  uint32_t selectFirstMailbox : 1;  // Bit 26.
  uint32_t : 1;
  uint32_t printerColorAdjust : 1;  // Bit 28: colour adjustments are never left to the host.
  uint32_t : 1;
  uint32_t printGrays : 1;  // Bit 30.
  uint32_t : 1;

  // 32-bit words of which one or two bits are read.
  uint32_t : 3;
  uint32_t turnedPageOrder : 1;  // Bit 3: several pages per sheet lie across the sheet.
  uint32_t : 28;
  uint32_t : 2;
  uint32_t forceA4 : 1;  // Bit 2: print A3 and B4 on A4.
  uint32_t : 29;
  uint32_t tandem : 1;         // Bit 0.
  uint32_t noReservation : 1;  // Bit 1.
  uint32_t : 30;
  uint32_t : 1;
  uint32_t forceMonochrome : 1;  // Bit 1.
  uint32_t : 30;
  uint32_t finePrintMode : 1;  // Bit 0.
  uint32_t : 31;
  uint32_t firstBltFlag : 1;  // Bit 0: like a non-zero firstBlt.
  uint32_t : 31;

  // 16-bit words of which one field is read.
  DuplexMode binding : 14;  // Bit 0.
  uint16_t : 2;
  uint16_t noSmartDuplex : 1;  // Bit 0.
  uint16_t : 15;
  JobColorMode colorMode : 3;  // Bit 0.
  uint16_t : 13;
  uint16_t : 11;
  uint16_t patternScale : 3;  // Bit 11: 1, 2 and 3 for coarse, medium and fine brush patterns.
  uint16_t : 2;
  ThinLineOption thinLines : 4;  // Bit 0.
  uint16_t : 12;
  uint16_t longStapleCount : 8;  // Bit 0.
  uint16_t : 8;
  uint16_t promptsPrivateCode : 1;  // Bit 0: a private-print code may be handed over for the job.
  uint16_t : 15;
  uint16_t : 2;
  uint16_t promptsStorageCode : 1;  // Bit 2: the same for a stored job.
  uint16_t : 13;
  uint16_t : 1;
  uint16_t spoolPrint : 1;  // Bit 1.
  uint16_t : 14;
  uint16_t screenMode : 4;  // Bit 0.
  uint16_t : 12;

  // Layout.
  uint16_t copies;
  uint16_t pagesPerSheet;
  uint16_t formIndex;  // Into the model's forms.
  ScaleWord scale;
  CustomSize customSize;        // Of a job that is not scaled.
  CustomSize scaledCustomSize;  // Of one that is.
  DuplexFlags duplex;
  BookletWord booklet;
  FeedEdge feedEdge;
  uint8_t portraitLock;    // Every page is sent as portrait.
  uint8_t turnPortrait;    // Portrait and reverse portrait change places.
  uint8_t unturnedLayout;  // A landscape page keeps the printable limits of portrait.
  int16_t skipBlankMode;   // 1 allows blank pages to be dropped.

  // Finishing and special sheets.
  uint16_t unitIndex;  // Into the model's output units.
  OutputBinWord outputBin;
  StapleWord staple;
  PunchWord punch;
  FoldWord fold;
  CoverSheets covers;
  InsertSheets inserts;
  InterleaveSheets interleave;
  IndexTabs indexTabs;
  PrinterCovers printerCovers;
  PrinterInserts printerInserts;
  PrinterSeparators printerSeparators;
  CarbonCopies carbonCopies;

  // Colour and quality.
  ColorOptions color;
  ColorMatching colorMatching;
  ColorAdjustment colorAdjustment;
  ColorProduct colorProduct;
  uint16_t hostColorAdjust;
  int32_t dualColorPlane;
  uint8_t keepsColorMode;  // Monochrome is never forced on the job.
  uint8_t chinaRed;
  int16_t brightness;  // Of grays in monochrome output: -100 to 100, as is the contrast.
  int16_t contrast;
  int16_t firstBlt;
  uint8_t jpeg;
  uint8_t resolutionEnhancement;
  uint32_t keepsResolutionConversion;
  uint16_t trapping;
  uint16_t moirePrevention;  // 0 off, 1 on; anything else leaves it to the printer.
  uint16_t superResolution;  // The same.
  uint8_t halfSpeed;
  uint8_t quietMode;
  uint8_t barcodeWidthAdjustment;
  uint16_t extensionMode;

  // Storage.
  HoldWord hold;
  StorageWord storage;
  ProcessWord process;
  BarcodeWord barcode;
  UserBox userBox;
  char mailboxName[32];
  uint32_t mailboxMask[8];  // Bit n chooses entry n of the printer's list of virtual mailboxes.
  uint8_t anyMailboxChosen;

  // Identity.
  JobName name;
  SendMode sendMode;
  char operatorMessage[64];
  char16_t clientLoginId[130];
  uint8_t clientPassword[130];  // Enciphered.

  constexpr bool IsMonochrome() const {
    return colorMode == JobColorMode::Monochrome ||
           (colorMode == JobColorMode::ByOptions && color.grayPrint);
  }
  // Any kind of special sheet that the page stream feeds.
  constexpr bool HasSpecialSheets() const { return covers.on || inserts.on || interleave.on; }
  constexpr const CustomSize& OutputCustomSize() const {
    return scale.IsScaled() ? scaledCustomSize : customSize;
  }
};

}  // namespace voxmod
