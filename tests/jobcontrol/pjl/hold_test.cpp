#include <cstring>

#include "jobcontrol/core/mailboxes.h"
#include "jobcontrol/core/module_settings.h"
#include "jobcontrol/pjl/pjl_cases.h"
#include "support/allocation_watch.h"
#include "support/test_job.h"

namespace voxmod::test {
namespace {

using enum HoldMode;
using testing::HasSubstr;

const std::string kNames = Set({R"(USERNAME="No UserName")", R"(JOBNAME="Report")"});
const std::string kDate = Set(R"(ZDATE=" 12/19/2026 14:30")");

Arrange Held(HoldMode mode) {
  return [=](JobRig& r) {
    r.model.finisher = r.job.name.noTimeStamp = 1;
    r.devMode.dmCopies = 2;
    Hold(r.job, mode);
  };
}

void StoreMailboxes(JobRig& r, std::string_view boxes) {
  VMBEntry entry{};
  SetFieldText(entry.boxes, boxes);
  Bytes& data = r.settings.printerData[u"WzVMBData"] = Bytes(sizeof(entry));
  std::memcpy(data.data(), &entry, sizeof(entry));
  r.settings.printerData[u"WzVMBCount"] = DwordValue(1);
}

TEST(JobStorage, HasTheLinesOfEachHoldMode) {
  const std::string rest = kNames + Set("QTY=2");
  const auto barcode = [&](const std::string& hold, const std::string& lines) {
    return Set({"HOLD=" + hold, "HOLDTYPE=PUBLIC "}) + lines + kDate + rest;
  };
  ExpectSteps(
      &CPDLInit::SendPJL_JobStorage,
      {
          {[](JobRig& r) { SetFieldText(r.job.mailboxName, "07"); }, ""},
          {Held(PrivateData), Set({"MBOX=07", "MJOBPROCESS=PRIVATEDATA "}) + kNames + Set("QTY=1")},
          {Held(FormGallery), Set("MJOBPROCESS=FORMGALLERY ") + kNames + Set("QTY=1")},
          {[](JobRig& r) { r.job.collate = true; }, Set("MJOBPROCESS=FORMGALLERY ") + rest},
          {Held(Public), rest},
          {[](JobRig& r) { r.device.secondStorage = true; }, rest},
          {[](JobRig& r) { r.device.thirdStorage = true; },
           Set({"HOLD=ON ", "HOLDTYPE=PUBLIC "}) + rest},
          {Held(Proof), Set("HOLD=PROOF ") + rest},
          {Held(HoldMode{4}), rest},
          {Held(UserBox), rest},
          {Held(Temporary), barcode("ZTEMPORARY", Set("ZBARCODEOUTPUT=OFF"))},
          {[](JobRig& r) {
             r.job.barcode = {true, false, false, 7};
           },
           barcode("ZTEMPORARY", Set({"ZBARCODEOUTPUT=FIRST", "ZBARCODEPOSITION=7"}))},
          {[](JobRig& r) {
             Hold(r.job, Permanent);
             r.job.barcode = {true, true, true, 7};
             r.devMode.dmOrientation = PageOrientation::Landscape;
           },
           barcode("ZPERMANENT", Set({"ZBARCODEOUTPUT=ALL", "ZBARCODEPOSITION=129"}))},
          {[](JobRig& r) {
             Hold(r.job, VirtualMailbox);
             StoreMailboxes(r, "5-6,3");
             r.job.selectFirstMailbox = true;
           },
           Set({"HOLD=ZVIRTUALMAILBOX", "QTY=2"}) + kDate + rest},
          {[](JobRig& r) { r.settings.platformCode = PlatformCode::Ansi; },
           Set({"HOLD=ZVIRTUALMAILBOX", "QTY=2", "ZVMBOUTBINSTART=3", "ZVMBBIN=3", "ZVMBBIN=5",
                "ZVMBBIN=6"}) +
               kDate + rest},
      });
}

TEST(JobStorage, WithoutAHoldAsksForCopies) {
  ExpectSteps(&CPDLInit::SendPJL_JobStorage,
              {
                  {[](JobRig& r) {
                     Held(Private)(r);
                     r.job.hold.on = false;
                     r.devMode.dmCollate = 1;
                     r.devMode.dmFields = kDevModeCollate;
                   },
                   ""},
                  {[](JobRig& r) { r.model.collates = true; }, Set("QTY=2")},
                  {[](JobRig& r) { r.device.collateFromJob = true; }, Set("COPIES=2")},
                  {[](JobRig& r) { r.job.collate = r.model.namesWithoutHold = true; },
                   kNames + Set("QTY=2")},
                  {[](JobRig& r) { r.device.family = Family::NoCopyLine; }, kNames},
              });
}

struct AccessCodeCase {
  HoldMode mode;
  bool prompts;
  bool isLong;
  Bytes handedOver;
  Bytes stored;
  const char* key;  // Null when there is no key line.
};

TEST(AccessCode, ComesFromTheFirstSourceThatHasOne) {
  const std::string longCode(32, 'c');
  const AccessCodeCase cases[] = {
      {Store, false, false, {1, 2, 3, 4}, {}, nullptr},
      {Store, false, false, {}, Enciphered("5555", 5), "5555"},
      {Store, true, false, {}, {}, "8361"},
      {Store, true, false, {0, '2', 3, 0}, Enciphered("5555", 5), "0230"},
      {Store, true, false, {}, Bytes(5), nullptr},
      {Private, false, false, {1, 2, 3, 4}, {}, "8361"},
      {Private, true, false, {}, Enciphered("5555", 5), "5555"},
      {Private, true, false, {}, Bytes(5), ""},
      {Private, true, true, TextValue("long code"), {}, "long code"},
      {Private, false, true, {}, Enciphered(longCode, 33), longCode.c_str()},
      // Values of other sizes than the driver stores.
      {Private, true, false, {1, 2}, {}, "12"},
      {Private, true, false, Bytes(300, 9), {}, "9999"},
      {Private, true, true, Bytes(300, 'c'), {}, longCode.c_str()},
      {Private, false, false, {}, Enciphered("5555", 300), "5555"},
      {Private, false, true, {}, Enciphered("5555", 5), "5555"},
      // The job stays protected.
      {Private, true, true, TextValue("1\r\n2\"3"), {}, "123"},
  };
  for (const AccessCodeCase& c : cases) {
    SCOPED_TRACE(&c - cases);
    const bool isPrivate = c.mode == Private;
    const auto* handedOver = isPrivate ? u"VqPrivatePrintAccessCode" : u"VqJobStorageAccessCode";
    const auto* stored = isPrivate ? u"JobPPId" : u"JobJStorageId";
    JobRig r;
    Held(c.mode)(r);
    r.device.firstStorage = r.job.hold.sendAccessCode = true;
    r.job.promptsPrivateCode = c.prompts == isPrivate;
    r.job.promptsStorageCode = c.prompts != isPrivate;
    r.model.longAccessCodes = c.isLong;
    HandOverPrinterName(r.platform);
    if (!c.handedOver.empty()) SetUserValue(r.platform, handedOver, c.handedOver);
    if (!c.stored.empty()) SetUserValue(r.platform, stored, c.stored);

    std::string expected = Set(isPrivate ? "HOLD=ON " : "HOLD=STORE ");
    if (c.key != nullptr)
      expected += Set({"HOLDTYPE=PRIVATE ", std::string("HOLDKEY=\"") + c.key + '"'});
    EXPECT_EQ(r.Run(&CPDLInit::SendPJL_JobStorage), expected + kNames + Set("QTY=2"));
    EXPECT_EQ(HasUserValue(r.platform, handedOver), !c.handedOver.empty() && !c.prompts);
    EXPECT_EQ(HasUserValue(r.platform, stored), !c.stored.empty());
    EXPECT_FALSE(IsPrinterNameHandedOver(r.platform));
  }
}

TEST(AccessCode, DefaultsToTheSettingAndIsSentWithAStoredJobOnlyWhenAsked) {
  JobRig r;
  Held(Store)(r);
  r.device.firstStorage = r.job.promptsStorageCode = true;
  r.platform.SetWideText(RegistryHive::LocalMachine, kSharedFilesKey, u"DefaultAccessCode",
                         u"0042");
  EXPECT_EQ(r.Run(&CPDLInit::SendPJL_JobStorage), Set("HOLD=STORE ") + kNames + Set("QTY=2"));
  r.job.hold.sendAccessCode = true;
  EXPECT_THAT(r.Run(&CPDLInit::SendPJL_JobStorage), HasSubstr(Set(R"(HOLDKEY="0042")")));
}

TEST(JobStorage, NeverLetsAJobPrintAtOnceForLackOfMemory) {
  for (size_t limit = 0;; ++limit) {
    TestJob test;
    test.core.written.reserve(10'000);
    test.settings.model.finisher = test.settings.device.firstStorage = true;
    Hold(test.settings.job, Private);
    SetUserValue(test.platform, u"JobPPId", Enciphered("5555", 5));
    test.pdl.EmitStartDoc(0);

    size_t allocations = 0;
    {
      AllocationWatch watch(limit);
      watch.failsOnce = true;
      test.pdl.EmitStartPage(0, {});
      allocations = watch.count;
    }
    test.pdl.EmitEndPage(1, 0);
    test.pdl.EmitStartPage(0, {});
    const Stream job = test.Finish();
    if (job.Count("BeginPage") != 0) {
      EXPECT_THAT(job.lines, testing::Contains(R"(@PJL SET HOLDKEY="5555")")) << limit;
    }
    if (allocations <= limit) {
      EXPECT_NE(job.Count("BeginPage"), 0U);
      break;
    }
  }
}

TEST(CollateDetails, ListTheMailboxesInGroupsOfThirtyTwo) {
  const std::string head = "    userdict /UICollateDetails g @ /Mode 8 put /Destination [\n";
  ExpectSteps(CPDLInit::SendPostScriptCollateDetails,
              {
                  {[](JobRig& r) { StoreMailboxes(r, "31-33,256"); }, head + "      1 ] put\r\n"},
                  {[](JobRig& r) { r.job.mailboxMask[0] = 1; },
                   head + "      (User 31)(User 32)\r\n      (User 33)\r\n      (User 256)\r\n"
                          "    ] put\r\n"},
                  {[](JobRig& r) { r.model.numericMailboxes = true; },
                   head + "      31 32 \r\n      33 \r\n      256 \r\n    ] put\r\n"},
              });
}

}  // namespace
}  // namespace voxmod::test
