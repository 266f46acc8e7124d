// The job-control object: everything of a job that is not drawing.
//
// Its writers are self-contained. Each reads its own settings through the core, decides whether
// there is anything to say, and writes whole lines, so any of them can be called in any order; the
// sequencers fix the order of a real job. The sections below follow the source files.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "voxmod/drawing.h"
#include "voxmod/driver_core.h"
#include "voxmod/extension.h"

namespace voxmod {

class ClusterApi;
struct TextOutRecord;

// Where a run of text lies against its clip. A run with glyphs on both sides crosses it.
enum class TextClip { Inside = 0, Outside = 1, Crossing = 2 };

class CPDLInit {
 public:
  // --- core/pdl_init.cpp ---

  CPDLInit();
  CPDLInit(const CPDLInit&) = delete;
  CPDLInit& operator=(const CPDLInit&) = delete;
  virtual ~CPDLInit();

  // Decodes the model into the members below, and answers its record.
  const MdBase* UpdateModelInfo(CApiDriverCore* core);
  static bool IsNewerModelFamily(CApiDriverCore& core);

  // Whether the first special sheet has had its media chosen.
  bool GetFirstSheetFlag() const { return m_bFirstSheetDone; }
  void SetFirstSheetFlag(bool done) { m_bFirstSheetDone = done; }

  // How many pixels at 600 dpi one pixel of a brush pattern covers: 4, 2 or 1.
  uint32_t GetPatternScale() const;
  // Whether the page shows through the gaps of a hatch or pattern.
  static bool IsTransparentHatch(CApiBrush* brush, MixMode mix, MixMode backMix);

  // --- core/text_clip.cpp ---

  // Without a clip only the top and left edges of the page count.
  TextClip ClassifyTextClip(CApiDriverCore& core, const TextOutRecord& text) const;

  // --- core/job_type.cpp ---

  static void SendVortapineJobType(CApiDriverCore& core);

  // --- core/strings.cpp ---

  // Between wide text and the code page that this object keeps.
  std::string CopyString(std::u16string_view text, bool force = false) const;
  std::u16string CopyString(std::string_view text, bool force = false) const;

  // From the ANSI code page.
  static std::string ConvertToUTF8(CApiDriverCore& core, std::string_view text,
                                   bool withTimeStamp = false);

  // --- core/switches.cpp ---

  // Whether lines of the command language may be written.
  static bool IsVortapine(CApiDriverCore& core);
  static bool IsUnicodeModel(CApiDriverCore& core);
  static bool TakesUtf8Names(CApiDriverCore& core);
  static bool IsFeatureSetListed(CApiDriverCore& core, std::string_view library);
  // Whether the user has switched the client on. The two clients exclude each other.
  bool IsUseJobAccountClient(CApiDriverCore& core) const;
  bool IsUseJobAccountClient2(CApiDriverCore& core) const { return IsUseJobAccountClient(core); }
  bool IsUseUserLoginClient(CApiDriverCore& core) const;
  static bool IsWindows8OrLater();

  // --- core/extensions.cpp ---

  static void NotifyExtensions(CApiDriverCore& core, JobEvent event, uint32_t argument);
  static bool CallAccountingPlugin(CApiDriverCore& core);

  // --- core/page_count_log.cpp ---

  // False when the log is switched on and the entry could not be added. A job of several copies is
  // logged once, with its counts multiplied.
  bool CreateColorCountLog(CApiDriverCore& core, uint32_t colorPages, uint32_t monoPages);

  // --- core/user_values.cpp ---

  // The bytes of any value of the user for this printer; empty when it is absent.
  std::vector<uint8_t> GetJobAccountID(CApiDriverCore& core, std::string_view name) const;
  // The same, without a second try in the hive of the user who is printing.
  std::vector<uint8_t> GetUserReg(CApiDriverCore& core, std::string_view name) const;

  // Deletes a value of the printer whose name was handed over; without that name, nothing.
  bool DeleteUserReg(CApiDriverCore& core, std::string_view name) const;
  // For a value that serves one job: DeleteUserReg, and where that fails the core deletes it.
  void DiscardUserValue(CApiDriverCore& core, std::string_view name) const;
  // Deletes a value of any of the current user's keys. A missing key is made.
  static bool DeleteRegValue(std::u16string_view subkey, std::u16string_view name);
  // Deletes "PrinterName", once the values that were handed over with it are read.
  static void DiscardHandedOverPrinterName();

  // Whether this is the process that prints for 32-bit applications.
  static bool IsSplwow64Host();

  // --- core/cluster.cpp ---

  static bool IsClusterCapableOS();
  bool IsClusterServer() const;
  // Stops counting this machine as a cluster server when the printer's server is the cluster
  // itself, and answers whether it still counts as one.
  bool IsClusterNodeOwner(CApiDriverCore& core);
  // These three are empty when there is no cluster, or it has no spooler.
  std::u16string GetPrintSpoolerResourceID();
  std::u16string GetPrintSpoolerResourceName();
  std::u16string GetW2k3ClusterDriverPath();

  // --- core/job_name.cpp ---

  // The job's name. It is composed once, so every line that names the job agrees.
  // It has at most 258 bytes and passes ValidatePJLString.
  std::string ModifyJobName(CApiDriverCore& core);

  // --- core/name_lines.cpp ---

  // The job's name as the printer takes it. Nothing when that is UTF-8 and the core has no job
  // record, without which the name's encoding is not known.
  std::optional<std::string> EncodedJobName(CApiDriverCore& core);

  void SendPJL_JobStorageJOBNAME(CApiDriverCore& core);
  static void SendPJL_JobStorageUSERNAME(CApiDriverCore& core);
  static void SendPJL_WideUSERNAME(CApiDriverCore& core);
  static void SendPJL_DOMAINNAME(CApiDriverCore& core);

  // --- pagesetup/orientation.cpp ---

  // The PCL XL orientation of the current page, 0 to 3.
  static uint8_t GetXLOrientation(CApiDriverCore& core);
  uint8_t GetXLOrientationForLayout(CApiDriverCore& core) const;

  // --- pagesetup/media_size.cpp ---

  // The answer of GetXLMediaSize for a page that must be described by its width and length.
  static constexpr uint16_t kCustomMediaSize = 266;

  uint16_t GetXLMediaSize(CApiDriverCore& core);

  // --- pagesetup/media_source.cpp ---

  static uint8_t GetXLMediaSource(CApiDriverCore& core);
  uint8_t GetXLMediaSourceForSheet(CApiDriverCore& core, bool insertSheet) const;

  // --- pagesetup/duplex_and_copies.cpp ---

  // The copies that the page stream asks for: 1 when the printer makes them another way.
  static int32_t GetCopyCount(CApiDriverCore& core);

  // --- pagesetup/commands.cpp ---

  static void SendPclXLStreamHeader(CApiDriverCore& core);
  static void SendVortapine_RES(CApiDriverCore& core);
  static void SendVortapine_JOBT(CApiDriverCore& core);
  static void SendVortapine_F_ON(CApiDriverCore& core);

  // --- pagesetup/command_sequence.cpp ---

  void SendVortapineJobHeader(CApiDriverCore& core);
  void SendVortapineJobHeaderM(CApiDriverCore& core);

  // --- pagesetup/notice_page.cpp ---

  // --- pjl/sequence.cpp ---

  // The header of the main printer line, of the second, and of a manual-duplex job's second pass.
  void SendPJLJobHeader(CApiDriverCore& core);
  void SendPJLJobHeaderM(CApiDriverCore& core);
  void SendPJLRestartHeader(CApiDriverCore& core);
  // From the Universal Exit Language that ends the page stream to the one that ends the job.
  void SendPJLJobTrailer(CApiDriverCore& core);

  // --- pjl/job_lines.cpp ---

  // --- pjl/quality.cpp ---

  // --- pjl/hold.cpp ---

  // --- pjl/finishing.cpp ---

  // --- pjl/color.cpp ---

  // --- pjl/second_line.cpp ---

 protected:
  CApiDriverCore* m_pDriverCore = nullptr;
  CApiRenderHelper* m_pRenderHelper = nullptr;

 private:
  // Steps of the operations in core/.
  void LoadClusterApi();
  std::string ModifyJobNameUTF8(CApiDriverCore& core) const;
  std::u16string UserKeyPath(CApiDriverCore& core, std::u16string_view printerName) const;
  std::vector<uint8_t> ReadUserValue(CApiDriverCore& core, std::string_view name,
                                     const char16_t* retryMessage) const;

  // The ANSI code page when it is a double-byte or non-Latin one; 0 for plain widening.
  uint32_t m_nCodePage = 0;

  // The model, as of the last UpdateModelInfo. The flags are only ever set.
  uint32_t m_nModelClass = 0;
  uint32_t m_nModelCode = 0;
  bool m_bJapaneseEnvelopes = false;
  bool m_bNewerModel = false;

  // An empty name is composed again.
  std::string m_szJobNameCache;
  // The job name is UTF-8 although the code page is a single-byte one.
  bool m_bUtf8JobName = false;

  // Cleared for good by a send address that is not valid.
  bool m_bSendMode = true;

  bool m_bFirstSheetDone = false;
  bool m_bColorLogDone = false;

  // The job's orientation when the special layout mode wrote its staple line.
  PageOrientation m_nLayoutStapleCode = PageOrientation::None;

  std::unique_ptr<IpHelper> m_hIpHelper;

  // The library is loaded on every system that can be part of a cluster.
  std::unique_ptr<ClusterApi> m_hClusApi;
  bool m_bClusterServer = false;
  std::u16string m_szSpoolerResourceId;
  std::u16string m_szSpoolerResourceName;
};

}  // namespace voxmod
