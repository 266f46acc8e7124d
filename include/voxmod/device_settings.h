// How one printer is equipped and set up. The record belongs to the core; the settings dialog and
// the control set write to it. A text that fills its field need not be terminated.

#pragma once

#include <cstdint>

namespace voxmod {

// The printer families that are treated apart.
enum class Family : uint8_t { Standard = 0, Alternative = 3, NoCopyLine = 7, NoQuietMode = 11 };

// Where the number of copies is kept; every other value means JobSettings::copies.
enum class CopySource : uint32_t { Document = 2 };

// What the ready display shows; every other value means the job name.
enum class ReadyMessageSource : uint16_t { UserName = 1, SecondUserText = 2 };

struct ControlSetWord {
  uint32_t assigned : 1;  // Bit 0.
  uint32_t active : 1;    // Bit 1.
  uint32_t reserved : 30;
};

// The comments give the bit positions within each word.
struct DeviceSettings {
  // First flags word.
  uint32_t duplexUnitInstalled : 1;  // Bit 0.
  uint32_t firstStorage : 1;         // Bit 1: the storage device, which can also keep jobs.
  uint32_t secondStorage : 1;        // Bit 2: takes its room from the printer's memory.
  uint32_t : 4;
  uint32_t tandem : 1;           // Bit 7.
  uint32_t mapsPaperSource : 1;  // Bit 8.
  uint32_t : 1;
  uint32_t monochromeOnly : 1;  // Bit 10.
  uint32_t : 1;
  uint32_t collateFromJob : 1;  // Bit 12: JobSettings decides on collation, not the document.
  uint32_t : 5;
  uint32_t skipBlankPages : 1;  // Bit 18.
  uint32_t smartDuplex : 1;     // Bit 19.
  uint32_t : 1;
  uint32_t thirdStorage : 1;  // Bit 21.
  uint32_t : 1;
  uint32_t standardSkipsBlankPages : 1;     // Bit 23: for Family::Standard.
  uint32_t alternativeSkipsBlankPages : 1;  // Bit 24: for Family::Alternative.
  uint32_t : 7;

  // Second flags word.
  uint32_t : 2;
  uint32_t jobAccounting : 1;  // Bit 2.
  uint32_t readyMessage : 1;   // Bit 3.
  uint32_t : 2;
  uint32_t metadata : 1;         // Bit 6: the INFO line and the page comments.
  uint32_t forceMonochrome : 1;  // Bit 7.
  CopySource copySource : 2;     // Bit 8.
  uint32_t : 11;
  uint32_t applicationComment : 1;  // Bit 21.
  uint32_t : 10;

  // Third flags word.
  uint32_t noSuperResolution : 1;  // Bit 0.
  uint32_t : 31;

  // Media flags word.
  uint32_t : 2;
  uint32_t noAutoMediaSwitching : 1;  // Bit 2.
  uint32_t : 29;

  // Words of which one bit is read.
  uint32_t sendsSmartDuplexPages : 1;  // Bit 0.
  uint32_t : 31;
  uint32_t largeFormsTurn : 1;  // Bit 0.
  uint32_t : 31;
  uint32_t printerColorAdjust : 1;  // Bit 0: colour adjustments are never left to the host.
  uint32_t : 31;
  uint16_t : 2;
  uint16_t hostColorAdjust : 1;  // Bit 2.
  uint16_t : 13;
  uint16_t : 4;
  uint16_t compatiblePrintArea : 1;  // Bit 4.
  uint16_t : 11;
  uint16_t useJobNameSuffix : 1;  // Bit 0.
  uint16_t : 15;

  uint16_t punchUnit;
  uint32_t memoryMegabytes;
  ControlSetWord controlSet;
  Family family;
  uint8_t reportsPageCounts;
  uint16_t metricFoolscap;  // Non-zero: Paper::Foolscap is named in millimetres.

  uint8_t overridesLanguage;
  uint32_t language;  // A user-interface language code in the low 16 bits.

  // Names.
  char jobNameSuffix[32];
  char userName[260];
  char secondUserText[260];
  ReadyMessageSource readyMessageSource;
  uint8_t useWideUserName;
  char16_t wideUserName[260];

  // Job accounting.
  uint8_t usePrinterAccountCode;  // The code stored for the printer goes before accountCode.
  char accountCode[16];

  // User login. MdBase chooses among the texts.
  uint8_t loginClient;
  uint8_t plainLoginValues[2];  // Either: stored passwords are not enciphered.
  char loginIds[3][130];
  char loginPasswords[2][130];

  // Print management.
  uint8_t printManagementClient;
  uint8_t firstCommentSwitch;
  uint8_t secondCommentSwitch;
  char16_t managementTexts[2][260];
  uint8_t clientLibrary;
  uint8_t clientLogin;
  uint8_t siteServer;
  uint32_t clientValuesFromJob;
  char16_t clientLoginName[260];

  // The notice that the printer mails at the end of the job.
  uint8_t finishNotice;
  uint8_t noticeAddressFromUser;
  uint8_t noticeAddressHandedOver;
  uint8_t jobSuspend;
  char16_t noticeAddress[132];
  char16_t longNoticeAddress[260];

  constexpr bool HasSpooling() const { return firstStorage || secondStorage; }
  constexpr bool HasStorage() const { return HasSpooling() || thirdStorage; }
  // The comments that describe the job to a print-management system.
  constexpr bool WantsJobComments() const {
    return firstCommentSwitch != 0 && secondCommentSwitch != 0;
  }
};

// Where the job's sheets go.
struct OutputSettings {
  uint16_t destination;  // The core's output-destination code; 0 is none.
  uint16_t trayVariant;
  uint8_t stacker;
};

}  // namespace voxmod
