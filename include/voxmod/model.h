// What a printer model can do: the model record and the model's tables. They belong to the core
// and do not change during a job.

#pragma once

#include <cstdint>

#include "voxmod/windows_types.h"

namespace voxmod {

// The newest PCL XL protocol that a model speaks.
enum class ProtocolCode : uint16_t { V11 = 11, V20 = 20, V21 = 21, V30 = 30 };

// The device classes that are treated apart, named for how.
enum class DeviceClass : uint32_t {
  StampedJobName = 7,  // Job names carry the time and a running number.
  MergedTrays = 12,    // Sources 258 and 259 are the same tray.
  NoJobLines = 14,     // Takes neither JOB nor EOJ.
  SingleExit = 15,     // The trailer has no second Universal Exit Language.
  AccountClient = 17,  // Asks for the account client under its first name.
  NoErrorReport = 21,  // Takes neither an error-report request nor a time-out.
};

// The model record. The comments give the bit positions within the eight feature words.
struct MdBase {
  // Feature word 1.
  uint32_t colorModel : 1;  // Bit 0.
  uint32_t : 4;
  uint32_t classOneGlyphs : 1;  // Bit 5: TrueType glyphs carry their own metrics.
  uint32_t : 1;
  uint32_t stackerTakesJobCopies : 1;  // Bit 7: a stacker does not force copies into the pages.
  uint32_t optionalDuplexUnit : 1;     // Bit 8.
  uint32_t : 3;
  uint32_t jobAccounting : 1;  // Bit 12.
  uint32_t booklet : 1;        // Bit 13.
  uint32_t secondLine : 1;     // Bit 14: a model of the second printer line.
  uint32_t : 1;
  uint32_t duplexUnit : 1;      // Bit 16.
  uint32_t copiesInPages : 1;   // Bit 17: on the second line the pages always carry the copies.
  uint32_t unsortedOutput : 1;  // Bit 18: the same, and MSORT may be NONE.
  uint32_t : 5;
  uint32_t noTimeout : 1;  // Bit 24.
  uint32_t : 1;
  uint32_t tandem : 1;         // Bit 26.
  uint32_t secondHelpSet : 1;  // Bit 27.
  uint32_t : 4;

  // Feature word 2.
  uint32_t : 5;
  uint32_t modelClass : 4;      // Bit 5.
  uint32_t shortModelCode : 4;  // Bit 9.
  uint32_t : 4;
  uint32_t standardTrayNumbers : 1;  // Bit 17.
  uint32_t : 1;
  uint32_t printsA3 : 1;  // Bit 19: prints A3 and B4.
  // Such a model is reset around each job, and has a second font-data file.
  uint32_t needsReset : 1;  // Bit 20.
  uint32_t : 5;
  uint32_t colorClass : 4;  // Bit 26.
  uint32_t : 2;

  // Feature word 3.
  uint32_t contextHelp : 1;  // Bit 0.
  uint32_t : 6;
  uint32_t bookletWithoutCommand : 1;  // Bit 7.
  uint32_t : 9;
  uint32_t cassetteCommand : 1;    // Bit 17: CASS in place of PSRC.
  uint32_t collates : 1;           // Bit 18: collates without a storage option.
  uint32_t customSizeCommand : 1;  // Bit 19.
  uint32_t : 5;
  uint32_t holdsInSecondStorage : 1;  // Bit 25.
  uint32_t quotedAccountCode : 1;     // Bit 26: ZJOBMANAGERCODE in place of MJOBMANAGERCODE.
  uint32_t : 1;
  uint32_t swapsLandscapeBinding : 1;  // Bit 28.
  uint32_t : 1;
  uint32_t hasLongModelCode : 1;     // Bit 30.
  uint32_t compatiblePrintArea : 1;  // Bit 31.

  // Feature word 4.
  uint32_t : 3;
  uint32_t letterAndA4FormSet : 1;  // Bit 3.
  uint32_t : 2;
  uint32_t spellsEnvelope : 1;  // Bit 6: knows the media type as "Envelope", not "Emvelope".
  DeviceClass deviceClass : 8;  // Bit 7.
  uint32_t : 7;
  uint32_t tonerSavePercent : 1;  // Bit 22: takes ZECOPLEVEL.
  uint32_t : 1;
  uint32_t bitsPerPixel : 8;  // Bit 24.

  // Feature word 5.
  uint32_t finisher : 2;  // Bit 0: non-zero when finishing and storage travel in PJL.
  uint32_t : 2;
  uint32_t paperSizeReset : 1;    // Bit 4.
  uint32_t wideReadyMessage : 1;  // Bit 5: the panel shows any UTF-8 character.
  uint32_t namesWithoutHold : 1;  // Bit 6.
  uint32_t : 4;
  uint32_t utf8Names : 1;  // Bit 11.
  uint32_t : 3;
  uint32_t noMediaSwitchingChoice : 1;  // Bit 15.
  uint32_t : 1;
  uint32_t manualDuplex : 1;       // Bit 17: takes the second pass as a job of its own.
  uint32_t jobIdentification : 1;  // Bit 18.
  // Such a model gets the logon name as the user name, and job names without the application.
  uint32_t logonUserName : 1;  // Bit 19.
  uint32_t automaticTray : 1;  // Bit 20.
  uint32_t : 1;
  uint32_t metadata : 1;        // Bit 22.
  uint32_t noReadyMessage : 1;  // Bit 23.
  uint32_t : 4;
  uint32_t feedSwitch : 1;       // Bit 28: the job is framed by F_OF and F_ON.
  uint32_t accountUserName : 1;  // Bit 29.
  uint32_t boxNameRule : 1;      // Bit 30.
  uint32_t : 1;

  // Feature word 6.
  uint32_t : 7;
  uint32_t reverseFold : 1;  // Bit 7.
  uint32_t : 4;
  uint32_t jobSpoolPrint : 1;     // Bit 12.
  uint32_t numericMailboxes : 1;  // Bit 13.
  uint32_t : 3;
  uint32_t feedEdge : 1;  // Bit 17.
  uint32_t : 3;
  uint32_t secondColorProducts : 1;  // Bit 21.
  uint32_t trapping : 1;             // Bit 22.
  uint32_t : 1;
  uint32_t pagesPerSheet : 1;  // Bit 24.
  uint32_t : 2;
  uint32_t unspecifiedMediaDefault : 1;  // Bit 27: an unknown media type is "None", not "Auto".
  uint32_t noReadyDisplay : 1;           // Bit 28.
  uint32_t securityWatermark : 1;        // Bit 29.
  uint32_t halfSpeed : 1;                // Bit 30.
  uint32_t : 1;

  // Feature word 7.
  uint32_t : 6;
  uint32_t commandLanguageOff : 1;  // Bit 6.
  uint32_t : 5;
  uint32_t printGrays : 1;  // Bit 12.
  uint32_t : 4;
  uint32_t barcodeWidthAdjustment : 1;  // Bit 17.
  uint32_t finishNotice : 1;            // Bit 18.
  uint32_t : 1;
  uint32_t screenMode : 1;       // Bit 20.
  uint32_t hostColorAdjust : 1;  // Bit 21: colour adjustments may be left to the host.
  uint32_t : 1;
  uint32_t quietMode : 1;   // Bit 23.
  uint32_t jobSuspend : 1;  // Bit 24.
  uint32_t : 6;
  uint32_t longAccessCodes : 1;  // Bit 31.

  // Feature word 8.
  uint32_t moirePrevention : 1;  // Bit 0.
  uint32_t : 1;
  uint32_t superResolution : 1;  // Bit 2.
  uint32_t : 1;
  uint32_t jpegOption : 1;  // Bit 4.
  uint32_t : 16;
  uint32_t extensionResolution : 1;  // Bit 21: extensions run by mode, not only at 600 dpi.
  uint32_t : 4;
  uint32_t alwaysJpeg : 1;  // Bit 26.
  uint32_t : 5;

  ProtocolCode protocol;
  uint16_t longModelCode;
  uint16_t wJobNameSize;          // 0 stands for 15.
  uint16_t tonerSaveLevels;       // Non-zero: takes ZECOPRNLEVEL.
  uint16_t resolutionConversion;  // The kind, from 1; 0 when the model converts nothing.
  uint16_t longStapleCount;       // Non-zero: the count is JobSettings::longStapleCount.
  uint16_t formSet[2];            // One bit for each of the forms 0 to 15, and 16 to 31.
  uint16_t unitType;
  uint16_t separatorTray;  // From 1; 0 when there is none.
  uint16_t loginVariant;   // Index into the login texts of DeviceSettings: 0 or 1.
  uint16_t thirdLoginId;   // Non-zero: the login ID is the third text.
  int16_t extensionMode;

  constexpr uint32_t ModelCode() const { return hasLongModelCode ? longModelCode : shortModelCode; }
  constexpr bool IsNewerModel() const { return modelClass >= 3 && ModelCode() >= 62; }
  constexpr bool KnowsJapaneseEnvelopes() const {
    return modelClass >= 3 && ModelCode() >= 51 && ModelCode() != 60;
  }
  // A finisher of the main printer line.
  constexpr bool HasFinisher() const { return finisher != 0 && !secondLine; }
  // From colour class 4 on the colour settings are PJL lines; below it they are commands.
  constexpr bool HasPjlColorClass() const { return colorClass >= 4; }
  constexpr bool TakesColorInPjl() const { return colorModel && HasPjlColorClass(); }
  constexpr bool HasReadyDisplay() const { return !noReadyMessage && !noReadyDisplay; }
};

// The items of CApiDriverSettings::GetModelData, and the type of each one's entries.
enum class ModelItem : uint32_t {
  Base = 1,        // MdBase.
  Forms = 3,       // FormEntry.
  MediaTypes = 4,  // The module only asks whether the table exists.
  Sources = 5,     // SourceEntry.
  Units = 6,       // UnitEntry.
  FontData = 11,   // FontDataItem.
};

struct FormEntry {
  Paper paper;
  uint16_t width;  // Tenths of a millimetre, as is the length.
  uint16_t length;
  uint8_t staplePermitted;
};

struct SourceEntry {
  PaperSource source;
};

// An output unit of the model.
struct UnitEntry {
  uint16_t code;
};

// The files that hold the metrics of the resident fonts.
struct FontDataItem {
  // Where the two terminated names of a model with a second font-data file begin, in bytes from
  // the start of this item.
  uint8_t primaryOffset;
  uint8_t alternativeOffset;
  char16_t fileName[32];
  char16_t names[64];
};

// What the device as installed can do.
struct DeviceCapsRecord {
  static constexpr uint8_t kColorDevice = 2;

  uint8_t colorClass;
  uint16_t thinPenThreshold;
};

// The options of the second printer line, as indices into the OptionTable.
enum class Option : uint32_t {
  PageProtect = 11,
  Sort = 15,
  Booklet = 16,
  Stapler = 17,
  HolePunch = 18,
  Cover = 19,
  InsertTray = 20,
  Input = 21,
  JobManagerCode = 22,
  OutputBin = 23,
  Tandem = 24,
  JobProcess = 25,
  Finish = 26,
  Quantity = 27,
  StandardOutputBin = 28,
  ResolutionEnhancement = 29,
  JobReserve = 41,
};

struct OptionTable {
  int16_t entries[64];  // The sign bit says that the option is installed and selected.

  constexpr bool IsSelected(Option option) const {
    return entries[static_cast<uint32_t>(option)] < 0;
  }
};

}  // namespace voxmod
