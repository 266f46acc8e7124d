#include "job/record_fields.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "drawing/geometry.h"
#include "job/files.h"

namespace voxprint {
namespace {

using Paths = std::vector<std::string>;

// A bit-field has no address, so a field is reached through functions. The record that
// `addPaths` takes only names its type.
template <class Record>
struct Field {
  std::string_view name;
  void (*read)(JsonNode node, Record& record);
  void (*addPaths)(const Record* record, const std::string& path, Paths& paths);
};

template <class Record>
using Fields = std::initializer_list<Field<Record>>;

template <class Record>
const Fields<Record> kFields = {};

// `store` puts a number into the field and answers what the field made of it, which tells its
// range.
template <class Store>
void ReadNumber(JsonNode node, Store store) {
  int64_t min = 0;
  int64_t max = store(-1);
  if (max < 0) {
    const bool isLong = store(INT32_MAX) == INT32_MAX;
    max = isLong ? INT32_MAX : INT16_MAX;
    min = -max - 1;
  }
  store(node.IsBool() ? int64_t{node.AsBool()} : node.AsInteger<int64_t>(min, max));
}

// The module reads a text up to its terminator or to the end of its field, so a text may fill it.
template <class Char, size_t N>
void StoreText(JsonNode node, const std::basic_string<Char>& text, Char (&field)[N]) {
  const std::string_view units = std::is_same_v<Char, char> ? "bytes" : "UTF-16 units";
  if (text.size() > N) {
    node.Fail("longer than the " + std::to_string(N) + " " + std::string(units) + " that fit");
  }
  std::fill(field + text.copy(field, N), field + N, Char{});
}

template <class Value>
void Read(JsonNode node, Value& value) {
  using Element = std::remove_extent_t<Value>;
  if constexpr (std::is_same_v<Element, char>) {
    StoreText(node, std::string(node.AsString()), value);
  } else if constexpr (std::is_same_v<Element, char16_t>) {
    StoreText(node, WideFromUtf8(node.AsString()), value);
  } else if constexpr (std::is_array_v<Value>) {
    if (node.Count() > std::size(value)) {
      node.FailExpecting("a list of at most " + std::to_string(std::size(value)) + " values");
    }
    for (size_t i = 0; i < node.Count(); ++i) Read(node.At(i), value[i]);
  } else if constexpr (std::is_floating_point_v<Value>) {
    constexpr double kMax = std::numeric_limits<Value>::max();
    value = static_cast<Value>(node.AsNumber(-kMax, kMax));
  } else if constexpr (std::is_integral_v<Value>) {
    ReadNumber(node, [&](int64_t number) { return int64_t{value = static_cast<Value>(number)}; });
  } else {
    for (const auto& [key, member] : node.Members()) {
      const auto field = std::ranges::find(kFields<Value>, key, &Field<Value>::name);
      if (field == std::end(kFields<Value>)) member.Fail("unknown key");
      field->read(member, value);
    }
  }
}

// Adds the steps from the record to each single value that Read sets in `Value`, which the steps
// in `path` reach.
template <class Value>
void AddPaths(const std::string& path, Paths& paths) {
  using Element = std::remove_extent_t<Value>;
  constexpr bool kIsText = std::is_same_v<Element, char> || std::is_same_v<Element, char16_t>;
  if constexpr (std::is_array_v<Value> && !kIsText) {
    for (size_t i = 0; i < std::extent_v<Value>; ++i) {
      AddPaths<Element>(path + "[" + std::to_string(i) + "]", paths);
    }
  } else if constexpr (std::is_class_v<Value>) {
    for (const Field<Value>& field : kFields<Value>) {
      field.addPaths(nullptr, path + (path.empty() ? "" : ".") + std::string(field.name), paths);
    }
  } else {
    paths.push_back(path);  // A number or a text.
  }
}

// clang-format off
#define MEMBER(name)                                                      \
  {#name, [](JsonNode node, auto& record) { Read(node, record.name); },   \
   [](const auto* record, const std::string& path, Paths& paths) {        \
     AddPaths<decltype(record->name)>(path, paths);                       \
   }}
#define NUMBER(name)                                              \
  {#name, [](JsonNode node, auto& record) {                       \
    ReadNumber(node, [&](int64_t number) {                        \
      record.name = static_cast<decltype(record.name)>(number);   \
      return static_cast<int64_t>(record.name);                   \
    });                                                           \
  }, [](const auto*, const std::string& path, Paths& paths) { paths.push_back(path); }}

template <> const Fields<DevMode> kFields<DevMode> = {
    MEMBER(dmDeviceName), NUMBER(dmSpecVersion), NUMBER(dmDriverVersion), NUMBER(dmSize),
    NUMBER(dmDriverExtra), NUMBER(dmFields), NUMBER(dmOrientation), NUMBER(dmPaperSize),
    NUMBER(dmPaperLength), NUMBER(dmPaperWidth), NUMBER(dmScale), NUMBER(dmCopies),
    NUMBER(dmDefaultSource), NUMBER(dmPrintQuality), NUMBER(dmColor), NUMBER(dmDuplex),
    NUMBER(dmYResolution), NUMBER(dmTTOption), NUMBER(dmCollate), MEMBER(dmFormName),
    NUMBER(dmLogPixels), NUMBER(dmBitsPerPel), NUMBER(dmPelsWidth), NUMBER(dmPelsHeight),
    NUMBER(dmNup), NUMBER(dmDisplayFrequency), NUMBER(dmICMMethod), NUMBER(dmICMIntent),
    NUMBER(dmMediaType), NUMBER(dmDitherType), NUMBER(dmReserved1), NUMBER(dmReserved2),
    NUMBER(dmPanningWidth), NUMBER(dmPanningHeight),
};

template <> const Fields<MdBase> kFields<MdBase> = {
    NUMBER(colorModel), NUMBER(classOneGlyphs), NUMBER(stackerTakesJobCopies),
    NUMBER(optionalDuplexUnit), NUMBER(jobAccounting), NUMBER(booklet), NUMBER(secondLine),
    NUMBER(duplexUnit), NUMBER(copiesInPages), NUMBER(unsortedOutput), NUMBER(noTimeout),
    NUMBER(tandem), NUMBER(secondHelpSet), NUMBER(modelClass), NUMBER(shortModelCode),
    NUMBER(standardTrayNumbers), NUMBER(printsA3), NUMBER(needsReset), NUMBER(colorClass),
    NUMBER(contextHelp), NUMBER(bookletWithoutCommand), NUMBER(cassetteCommand), NUMBER(collates),
    NUMBER(customSizeCommand), NUMBER(holdsInSecondStorage), NUMBER(quotedAccountCode),
    NUMBER(swapsLandscapeBinding), NUMBER(hasLongModelCode), NUMBER(compatiblePrintArea),
    NUMBER(letterAndA4FormSet), NUMBER(spellsEnvelope), NUMBER(deviceClass),
    NUMBER(tonerSavePercent), NUMBER(bitsPerPixel), NUMBER(finisher), NUMBER(paperSizeReset),
    NUMBER(wideReadyMessage), NUMBER(namesWithoutHold), NUMBER(utf8Names),
    NUMBER(noMediaSwitchingChoice), NUMBER(manualDuplex), NUMBER(jobIdentification),
    NUMBER(logonUserName), NUMBER(automaticTray), NUMBER(metadata), NUMBER(noReadyMessage),
    NUMBER(feedSwitch), NUMBER(accountUserName), NUMBER(boxNameRule), NUMBER(reverseFold),
    NUMBER(jobSpoolPrint), NUMBER(numericMailboxes), NUMBER(feedEdge), NUMBER(secondColorProducts),
    NUMBER(trapping), NUMBER(pagesPerSheet), NUMBER(unspecifiedMediaDefault),
    NUMBER(noReadyDisplay), NUMBER(securityWatermark), NUMBER(halfSpeed),
    NUMBER(commandLanguageOff), NUMBER(printGrays), NUMBER(barcodeWidthAdjustment),
    NUMBER(finishNotice), NUMBER(screenMode), NUMBER(hostColorAdjust), NUMBER(quietMode),
    NUMBER(jobSuspend), NUMBER(longAccessCodes), NUMBER(moirePrevention), NUMBER(superResolution),
    NUMBER(jpegOption), NUMBER(extensionResolution), NUMBER(alwaysJpeg), NUMBER(protocol),
    NUMBER(longModelCode), NUMBER(wJobNameSize), NUMBER(tonerSaveLevels),
    NUMBER(resolutionConversion), NUMBER(longStapleCount), MEMBER(formSet), NUMBER(unitType),
    NUMBER(separatorTray), NUMBER(loginVariant), NUMBER(thirdLoginId), NUMBER(extensionMode),
};

template <> const Fields<ControlSetWord> kFields<ControlSetWord> = {
    NUMBER(assigned), NUMBER(active), NUMBER(reserved),
};

template <> const Fields<DeviceSettings> kFields<DeviceSettings> = {
    NUMBER(duplexUnitInstalled), NUMBER(firstStorage), NUMBER(secondStorage), NUMBER(tandem),
    NUMBER(mapsPaperSource), NUMBER(monochromeOnly), NUMBER(collateFromJob), NUMBER(skipBlankPages),
    NUMBER(smartDuplex), NUMBER(thirdStorage), NUMBER(standardSkipsBlankPages),
    NUMBER(alternativeSkipsBlankPages), NUMBER(jobAccounting), NUMBER(readyMessage),
    NUMBER(metadata), NUMBER(forceMonochrome), NUMBER(copySource), NUMBER(applicationComment),
    NUMBER(noSuperResolution), NUMBER(noAutoMediaSwitching), NUMBER(sendsSmartDuplexPages),
    NUMBER(largeFormsTurn), NUMBER(printerColorAdjust), NUMBER(hostColorAdjust),
    NUMBER(compatiblePrintArea), NUMBER(useJobNameSuffix), NUMBER(punchUnit),
    NUMBER(memoryMegabytes), MEMBER(controlSet), NUMBER(family), NUMBER(reportsPageCounts),
    NUMBER(metricFoolscap), NUMBER(overridesLanguage), NUMBER(language), MEMBER(jobNameSuffix),
    MEMBER(userName), MEMBER(secondUserText), NUMBER(readyMessageSource), NUMBER(useWideUserName),
    MEMBER(wideUserName), NUMBER(usePrinterAccountCode), MEMBER(accountCode), NUMBER(loginClient),
    MEMBER(plainLoginValues), MEMBER(loginIds), MEMBER(loginPasswords),
    NUMBER(printManagementClient), NUMBER(firstCommentSwitch), NUMBER(secondCommentSwitch),
    MEMBER(managementTexts), NUMBER(clientLibrary), NUMBER(clientLogin), NUMBER(siteServer),
    NUMBER(clientValuesFromJob), MEMBER(clientLoginName), NUMBER(finishNotice),
    NUMBER(noticeAddressFromUser), NUMBER(noticeAddressHandedOver), NUMBER(jobSuspend),
    MEMBER(noticeAddress), MEMBER(longNoticeAddress),
};

template <> const Fields<OutputSettings> kFields<OutputSettings> = {
    NUMBER(destination), NUMBER(trayVariant), NUMBER(stacker),
};

template <> const Fields<ScaleWord> kFields<ScaleWord> = {
    NUMBER(percentX), NUMBER(percentY), NUMBER(off),
};

template <> const Fields<CustomSize> kFields<CustomSize> = {
    NUMBER(width), NUMBER(length), NUMBER(metric),
};

template <> const Fields<DuplexFlags> kFields<DuplexFlags> = {
    NUMBER(automatic), NUMBER(manual), NUMBER(noticeSheet), NUMBER(enabled),
};

template <> const Fields<BookletWord> kFields<BookletWord> = {
    NUMBER(chosen), NUMBER(edge), NUMBER(foldCount), NUMBER(folding), NUMBER(kind),
};

template <> const Fields<FeedEdge> kFields<FeedEdge> = {
    NUMBER(mode), NUMBER(chosen), NUMBER(orientation), NUMBER(portrait), NUMBER(landscape),
    NUMBER(otherPortrait), NUMBER(otherLandscape),
};

template <> const Fields<OutputBinWord> kFields<OutputBinWord> = {
    NUMBER(index), NUMBER(chosen), NUMBER(separatorTray),
};

template <> const Fields<StapleWord> kFields<StapleWord> = {
    NUMBER(position), NUMBER(available), NUMBER(chosen), NUMBER(count),
};

template <> const Fields<PunchWord> kFields<PunchWord> = {
    NUMBER(setting), NUMBER(available), NUMBER(chosen),
};

template <> const Fields<FoldWord> kFields<FoldWord> = {
    NUMBER(twoFold), NUMBER(threeScroll), NUMBER(twoFoldCount), NUMBER(threeScrollCount),
    NUMBER(leftSideUp), NUMBER(threeScrollOutside), NUMBER(twoFoldOutside),
};

template <> const Fields<SheetChoice> kFields<SheetChoice> = {
    NUMBER(chosen), NUMBER(code),
};

template <> const Fields<CoverSheets> kFields<CoverSheets> = {
    NUMBER(on), NUMBER(backCover), NUMBER(twoSided), MEMBER(firstMedia), MEMBER(firstTray),
    MEMBER(laterMedia), MEMBER(laterTray),
};

template <> const Fields<InsertSheets> kFields<InsertSheets> = {
    NUMBER(on), NUMBER(twoSided), NUMBER(mediaChosen), NUMBER(mediaCode), MEMBER(tray),
    MEMBER(pages),
};

template <> const Fields<InterleaveSheets> kFields<InterleaveSheets> = {
    NUMBER(on), NUMBER(printed), MEMBER(media), MEMBER(tray),
};

template <> const Fields<IndexTabs> kFields<IndexTabs> = {
    NUMBER(tabClass), NUMBER(base), MEMBER(extension),
};

template <> const Fields<PrinterCovers> kFields<PrinterCovers> = {
    NUMBER(on), NUMBER(frontOnly), NUMBER(backCover), NUMBER(printed), NUMBER(bookletPrinted),
    NUMBER(bookletPrintedInside), NUMBER(tray),
};

template <> const Fields<PrinterInserts> kFields<PrinterInserts> = {
    NUMBER(on), NUMBER(printed), NUMBER(page1), NUMBER(page2), NUMBER(page3), NUMBER(page4),
    NUMBER(page5), NUMBER(page6), NUMBER(page7), NUMBER(page8), NUMBER(page9), NUMBER(page10),
    NUMBER(sourceIndex),
};

template <> const Fields<PrinterSeparators> kFields<PrinterSeparators> = {
    NUMBER(on), NUMBER(printed), NUMBER(sourceIndex),
};

template <> const Fields<CarbonCopies::Entry> kFields<CarbonCopies::Entry> = {
    NUMBER(quantity), MEMBER(reserved),
};

template <> const Fields<CarbonCopies> kFields<CarbonCopies> = {
    NUMBER(on), NUMBER(originals), MEMBER(entries),
};

template <> const Fields<ColorOptions> kFields<ColorOptions> = {
    NUMBER(screen), NUMBER(pureGray), NUMBER(fourBitsPerPixel), NUMBER(highGloss),
    NUMBER(grayPrint), NUMBER(matchColors),
};

template <> const Fields<ColorMatching> kFields<ColorMatching> = {
    NUMBER(off), NUMBER(noCommand), NUMBER(enabled), NUMBER(setting), NUMBER(customMode),
    NUMBER(whitePoint), MEMBER(coordinates), NUMBER(gamma),
};

template <> const Fields<ColorAdjustment> kFields<ColorAdjustment> = {
    NUMBER(kind), NUMBER(hueMode), NUMBER(reserved), NUMBER(singleHue), MEMBER(hues),
    MEMBER(lightness), MEMBER(contrast), MEMBER(saturation), MEMBER(levels), NUMBER(on),
};

template <> const Fields<HoldWord> kFields<HoldWord> = {
    NUMBER(mode), NUMBER(on), NUMBER(sendAccessCode), NUMBER(secondUserText),
};

template <> const Fields<StorageWord> kFields<StorageWord> = {
    NUMBER(mode), NUMBER(on),
};

template <> const Fields<ProcessWord> kFields<ProcessWord> = {
    NUMBER(mode), NUMBER(on),
};

template <> const Fields<BarcodeWord> kFields<BarcodeWord> = {
    NUMBER(on), NUMBER(everyPage), NUMBER(otherPosition), NUMBER(position),
};

template <> const Fields<UserBox> kFields<UserBox> = {
    NUMBER(kind), NUMBER(number), MEMBER(password),
};

template <> const Fields<JobName> kFields<JobName> = {
    NUMBER(useCustom), NUMBER(removeApplication), NUMBER(format), NUMBER(noTimeStamp),
    MEMBER(custom), MEMBER(secondCustom), MEMBER(fixed),
};

template <> const Fields<SendMode> kFields<SendMode> = {
    NUMBER(on), NUMBER(lock), NUMBER(port), MEMBER(address),
};

template <> const Fields<JobSettings> kFields<JobSettings> = {
    NUMBER(turnPage), NUMBER(turnBackSide), NUMBER(imageRefinement), NUMBER(rotatedCollation),
    NUMBER(collate), NUMBER(offsetStacking), NUMBER(mainStack), NUMBER(faceUp),
    NUMBER(tonerSaveLevel), NUMBER(systemInfo), NUMBER(selectFirstMailbox),
    NUMBER(printerColorAdjust), NUMBER(printGrays), NUMBER(turnedPageOrder), NUMBER(forceA4),
    NUMBER(tandem), NUMBER(noReservation), NUMBER(forceMonochrome), NUMBER(finePrintMode),
    NUMBER(firstBltFlag), NUMBER(binding), NUMBER(noSmartDuplex), NUMBER(colorMode),
    NUMBER(patternScale), NUMBER(thinLines), NUMBER(longStapleCount), NUMBER(promptsPrivateCode),
    NUMBER(promptsStorageCode), NUMBER(spoolPrint), NUMBER(screenMode), NUMBER(copies),
    NUMBER(pagesPerSheet), NUMBER(formIndex), MEMBER(scale), MEMBER(customSize),
    MEMBER(scaledCustomSize), MEMBER(duplex), MEMBER(booklet), MEMBER(feedEdge),
    NUMBER(portraitLock), NUMBER(turnPortrait), NUMBER(unturnedLayout), NUMBER(skipBlankMode),
    NUMBER(unitIndex), MEMBER(outputBin), MEMBER(staple), MEMBER(punch), MEMBER(fold),
    MEMBER(covers), MEMBER(inserts), MEMBER(interleave), MEMBER(indexTabs), MEMBER(printerCovers),
    MEMBER(printerInserts), MEMBER(printerSeparators), MEMBER(carbonCopies), MEMBER(color),
    MEMBER(colorMatching), MEMBER(colorAdjustment), NUMBER(colorProduct), NUMBER(hostColorAdjust),
    NUMBER(dualColorPlane), NUMBER(keepsColorMode), NUMBER(chinaRed), NUMBER(brightness),
    NUMBER(contrast), NUMBER(firstBlt), NUMBER(jpeg), NUMBER(resolutionEnhancement),
    NUMBER(keepsResolutionConversion), NUMBER(trapping), NUMBER(moirePrevention),
    NUMBER(superResolution), NUMBER(halfSpeed), NUMBER(quietMode), NUMBER(barcodeWidthAdjustment),
    NUMBER(extensionMode), MEMBER(hold), MEMBER(storage), MEMBER(process), MEMBER(barcode),
    MEMBER(userBox), MEMBER(mailboxName), MEMBER(mailboxMask), NUMBER(anyMailboxChosen),
    MEMBER(name), MEMBER(sendMode), MEMBER(operatorMessage), MEMBER(clientLoginId),
    MEMBER(clientPassword),
};

template <> const Fields<SystemInfo> kFields<SystemInfo> = {
    MEMBER(osVersion), MEMBER(servicePacks), MEMBER(regionalSetting), MEMBER(driverVersion),
    MEMBER(printerModel), NUMBER(server), NUMBER(workstation), MEMBER(totalPhysicalMemory),
    MEMBER(availablePhysicalMemory), MEMBER(browserVersion), NUMBER(userModeDriver),
    NUMBER(kernelModeDriver), MEMBER(printingPort), MEMBER(pdlSelection), NUMBER(gdiMode),
    MEMBER(pageSize), MEMBER(printSize), MEMBER(pageOrientation), NUMBER(pageRotated),
    NUMBER(pagesPerSheet), NUMBER(scalingPercent), NUMBER(duplex), NUMBER(bookletMode),
    MEMBER(longEdgeGutter), MEMBER(shortEdgeGutter), NUMBER(reduceImageToFit),
    NUMBER(downloadOutlines), NUMBER(downloadBitmaps), NUMBER(disableDeviceFonts),
    NUMBER(printTextAsBlack), NUMBER(mirrorPrinting), NUMBER(outputCopies), NUMBER(collate),
    NUMBER(reverseOrder), NUMBER(watermark), NUMBER(prologEpilog),
};

template <> const Fields<PageDescriptor> kFields<PageDescriptor> = {
    NUMBER(sequence), NUMBER(insertSheet), NUMBER(coverSheet), NUMBER(lastEntry),
    NUMBER(beginsSecondPass), NUMBER(smartDuplexBack), NUMBER(smartDuplexMark),
    NUMBER(reversedSmartDuplexMark), NUMBER(uncounted), NUMBER(frontSide), NUMBER(indexTab),
    NUMBER(neverBlank),
};

template <> const Fields<PageState> kFields<PageState> = {
    NUMBER(endsSheetSide), NUMBER(customSize), NUMBER(orientationIndex), NUMBER(countsInPageList),
    NUMBER(sheetCount),
};
// clang-format on

}  // namespace

void ReadFields(JsonNode node, DevMode& record) {
  Read(node, record);
}

void ReadFields(JsonNode node, MdBase& record) {
  Read(node, record);
}

void ReadFields(JsonNode node, DeviceSettings& record) {
  Read(node, record);
}

void ReadFields(JsonNode node, OutputSettings& record) {
  Read(node, record);
}

void ReadFields(JsonNode node, JobSettings& record) {
  Read(node, record);
}

void ReadFields(JsonNode node, SystemInfo& record) {
  Read(node, record);
}

void ReadFields(JsonNode node, PageDescriptor& record) {
  Read(node, record);
}

void ReadFields(JsonNode node, PageState& record) {
  Read(node, record);
}

template <class Record>
std::vector<std::string> FieldPaths() {
  Paths paths;
  AddPaths<Record>("", paths);
  return paths;
}

template std::vector<std::string> FieldPaths<DevMode>();
template std::vector<std::string> FieldPaths<MdBase>();
template std::vector<std::string> FieldPaths<DeviceSettings>();
template std::vector<std::string> FieldPaths<OutputSettings>();
template std::vector<std::string> FieldPaths<JobSettings>();
template std::vector<std::string> FieldPaths<SystemInfo>();
template std::vector<std::string> FieldPaths<PageDescriptor>();
template std::vector<std::string> FieldPaths<PageState>();

}  // namespace voxprint
