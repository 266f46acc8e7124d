// The PJL lines by which a model with a finisher holds or stores a job.
//
// Nothing here may swallow a failure: a job whose hold lines are missing prints at once, for anyone
// to pick up. An exception fails the whole job instead.
#include "jobcontrol/pjl/hold.h"

#include <algorithm>
#include <span>
#include <string>

#include "common/records.h"
#include "common/table.h"
#include "common/trace.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/core/module_settings.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/core/str_cipher.h"
#include "jobcontrol/core/strings.h"
#include "jobcontrol/pagesetup/job_storage.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

constexpr size_t kAccessCodeDigits = 4;

// The user's values that hold the access code of a hold mode.
struct AccessCodeValues {
  HoldMode code;
  std::string_view handedOver;  // In the clear, for one job.
  std::string_view stored;      // Enciphered.
};

constexpr AccessCodeValues kAccessCodeValues[] = {
    {HoldMode::Store, "VqJobStorageAccessCode", "JobJStorageId"},
    {HoldMode::Private, "VqPrivatePrintAccessCode", "JobPPId"},
};

// The modes of the second printer line, which need no storage option.
constexpr CodeName<HoldMode> kProcessModes[] = {{HoldMode::PrivateData, "PRIVATEDATA"},
                                                {HoldMode::FormGallery, "FORMGALLERY"}};

std::string HandedOverCode(std::span<const uint8_t> value, bool isLong) {
  if (isLong) return StoredText(value).substr(0, kMaxAccessCodeSize);
  return DigitsToText(value.first(std::min(value.size(), kAccessCodeDigits)));
}

std::string StoredCode(std::span<const uint8_t> value, bool isLong) {
  return DecipherStoredText(value, (isLong ? kMaxAccessCodeSize : kAccessCodeDigits) + 1);
}

void SendAccessCode(PjlWriter& pjl, std::string_view accessCode) {
  pjl.Set("HOLDTYPE", "PRIVATE");
  pjl.SetQuoted("HOLDKEY", accessCode, TextRule::Code);
}

void SendHoldWithBarcode(CApiDriverCore& core, std::string_view hold) {
  PjlWriter pjl(core);
  pjl.Set("HOLD", hold, LineEnd::CrLf);
  pjl.Set("HOLDTYPE", "PUBLIC");
  if (const BarcodeWord barcode = JobOf(core).barcode; barcode.on) {
    pjl.Set("ZBARCODEOUTPUT", barcode.everyPage ? "ALL" : "FIRST", LineEnd::CrLf);
    pjl.SetNumber("ZBARCODEPOSITION", BarcodePosition(core), LineEnd::CrLf);
  } else {
    pjl.Set("ZBARCODEOUTPUT", "OFF", LineEnd::CrLf);
  }
  pjl.SetQuoted("ZDATE", StorageDate());
}

void SendCopiesWithoutHold(CApiDriverCore& core) {
  const DeviceSettings& device = DeviceOf(core);
  if (device.family == Family::NoCopyLine) return;
  const bool collated = IsCollationAsked(core) && PrinterCollates(core);
  if (collated || device.collateFromJob) {
    PjlWriter(core).SetNumber(collated ? "QTY" : "COPIES", DevModeOf(core).dmCopies, LineEnd::CrLf);
  }
}

}  // namespace

void SendStorageHold(CApiDriverCore& core, std::string_view accessCode) {
  switch (JobOf(core).hold.mode) {
    case HoldMode::Public:
      return CPDLInit::SendPJL_HOLDPUBLIC(core);
    case HoldMode::Proof:
      return CPDLInit::SendPJL_HOLDPROOF(core);
    case HoldMode::Store:
      return CPDLInit::SendPJL_HOLDSTORE(core, accessCode);
    case HoldMode::Private:
      return CPDLInit::SendPJL_HOLDPRIVATE(core, accessCode);
    case HoldMode::Temporary:
      return CPDLInit::SendPJL_HOLDZTEMPORARY(core);
    case HoldMode::Permanent:
      return CPDLInit::SendPJL_HOLDZPERMANENT(core);
    case HoldMode::VirtualMailbox:
      return CPDLInit::SendPJL_HOLDZVIRTUALMAILBOX(core);
    default:
      return;
  }
}

void CPDLInit::SendPJL_JobStorage(CApiDriverCore& core) {
  TraceScope trace("CPDLInit::SendPJL_JobStorage");
  const MdBase& model = ModelOf(core);
  const JobSettings& job = JobOf(core);
  if (model.finisher == 0) return;

  PjlWriter pjl(core);
  const std::string_view process = NameOf(kProcessModes, job.hold.mode);
  if (job.hold.on && !process.empty()) {
    if (job.hold.mode == HoldMode::PrivateData) SendPJL_MBOX(core);
    pjl.Set("MJOBPROCESS", process);
  } else if (job.hold.on && (CanKeepJobs(core) || DeviceOf(core).thirdStorage)) {
    SendStorageHold(core, TakeAccessCode(core));
  }

  if (job.hold.on || model.namesWithoutHold) {
    SendPJL_JobStorageUSERNAME(core);
    SendPJL_JobStorageJOBNAME(core);
  }
  if (!job.hold.on) return SendCopiesWithoutHold(core);
  const bool singleSet = !process.empty() && !job.collate;
  pjl.SetNumber("QTY", singleSet ? 1 : DevModeOf(core).dmCopies, LineEnd::CrLf);
}

std::string CPDLInit::TakeAccessCode(CApiDriverCore& core) {
  const JobSettings& job = JobOf(core);
  const AccessCodeValues* values = FindRow(kAccessCodeValues, job.hold.mode);
  if (values == nullptr) return {};

  const bool isPrivate = job.hold.mode == HoldMode::Private;
  const bool prompts = isPrivate ? job.promptsPrivateCode : job.promptsStorageCode;
  const bool isLong = ModelOf(core).longAccessCodes;
  if (prompts && !m_szHandedOverCode) {
    if (const auto value = GetJobAccountID(core, values->handedOver); !value.empty()) {
      m_szHandedOverCode = HandedOverCode(value, isLong);
      DiscardUserValue(core, values->handedOver);
    }
  }

  std::string code;
  if (m_szHandedOverCode) {
    code = *m_szHandedOverCode;
  } else if (const auto value = GetJobAccountID(core, values->stored); !value.empty()) {
    code = StoredCode(value, isLong);
  } else if (isPrivate || prompts) {
    code = DefaultAccessCode();
  }
  DiscardHandedOverPrinterName();
  return code;
}

void CPDLInit::SendPJL_HOLDPUBLIC(CApiDriverCore& core) {
  PjlWriter pjl(core);
  pjl.Set("HOLD", "ON");
  pjl.Set("HOLDTYPE", "PUBLIC");
}

void CPDLInit::SendPJL_HOLDPROOF(CApiDriverCore& core) {
  PjlWriter(core).Set("HOLD", "PROOF");
}

void CPDLInit::SendPJL_HOLDSTORE(CApiDriverCore& core, std::string_view accessCode) {
  PjlWriter pjl(core);
  pjl.Set("HOLD", "STORE");
  if (JobOf(core).hold.sendAccessCode && !accessCode.empty()) SendAccessCode(pjl, accessCode);
}

void CPDLInit::SendPJL_HOLDPRIVATE(CApiDriverCore& core, std::string_view accessCode) {
  PjlWriter pjl(core);
  pjl.Set("HOLD", "ON");
  SendAccessCode(pjl, accessCode);
}

void CPDLInit::SendPJL_HOLDZTEMPORARY(CApiDriverCore& core) {
  SendHoldWithBarcode(core, "ZTEMPORARY");
}

void CPDLInit::SendPJL_HOLDZPERMANENT(CApiDriverCore& core) {
  SendHoldWithBarcode(core, "ZPERMANENT");
}

}  // namespace voxmod
