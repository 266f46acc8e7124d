// The job-control object: everything of a job that is not drawing.
//
// Its writers are self-contained. Each reads its own settings through the core, decides whether
// there is anything to say, and writes whole lines, so any of them can be called in any order; the
// sequencers fix the order of a real job. The sections below follow the source files.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "voxmod/drawing.h"
#include "voxmod/driver_core.h"
#include "voxmod/extension.h"
#include "writer/protocol.h"

namespace voxmod {

class ClusterApi;
struct TextOutRecord;

// Where a run of text lies against its clip. A run with glyphs on both sides crosses it.
enum class TextClip { Inside = 0, Outside = 1, Crossing = 2 };

// Who is printing, for a printer that asks. Neither text is ever traced.
struct Login {
  // Of either text, where it is stored without a bound of its own.
  static constexpr size_t kMaxTextSize = 647;

  std::string id;
  std::string password;
};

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

  // The PCL XL orientation of the current page, 0 to 3. The second is for a job that
  // IsOrientedByFinishing.
  static uint8_t GetXLOrientation(CApiDriverCore& core);
  uint8_t GetXLOrientationForLayout(CApiDriverCore& core) const;
  bool IsXLOrientationReversed(CApiDriverCore& core) const;

  // Whether the model can feed the job's form either edge first.
  static bool IsFormInModelSet(CApiDriverCore& core);

  // --- pagesetup/paper.cpp ---

  // The answer of GetXLMediaSize for a page that must be described by its width and length.
  static constexpr uint16_t kCustomMediaSize = 266;

  // Below 100 a value of the standard's enumeration, above it one of the printers' own.
  uint16_t GetXLMediaSize(CApiDriverCore& core);
  static uint16_t GetDmPaperSizeXL11(CApiDriverCore& core);
  uint16_t GetDmPaperSizeXL20(CApiDriverCore& core);

  std::string_view GetCmntPaperName(CApiDriverCore& core, Paper paper);
  void SendVortapine_CMNTPaper(CApiDriverCore& core);
  void SendVortapine_SPSZSize(CApiDriverCore& core);
  static void SendPJL_PAPER(CApiDriverCore& core);

  // --- pagesetup/paper_dimensions.cpp ---

  void SendVortapine_SCSZ(CApiDriverCore& core);

  // In 1/720 inch, from device pixels at `resolution` dots per inch.
  static uint16_t GetPaperWidth720(CApiDriverCore& core, int32_t resolution);
  static uint16_t GetPaperHeight720(CApiDriverCore& core, int32_t resolution);

  // --- pagesetup/paper_source.cpp ---

  static uint8_t GetXLMediaSource(CApiDriverCore& core);
  uint8_t GetXLMediaSourceForSheet(CApiDriverCore& core, bool insertSheet) const;

  static void SendVortapine_PSRC(CApiDriverCore& core);
  static void SendVortapine_PSRCOnly(CApiDriverCore& core, bool insertSheet);
  static void SendPJL_ZINTRAYSELECT(CApiDriverCore& core);

  // --- pagesetup/media_type.cpp ---

  static std::string_view GetCmntMediaTypeName(CApiDriverCore& core, uint16_t mediaType);
  static void SendVortapine_CMNTMediaType(CApiDriverCore& core);
  static void SendVortapine_MTYP(CApiDriverCore& core);
  static void SendPJL_MEDIATYPE(CApiDriverCore& core);

  // --- pagesetup/duplex_and_copies.cpp ---

  // On a printer without a duplex unit these three make the job simplex in its record.
  static DuplexBinding GetXLDuplexBinding(CApiDriverCore& core);
  static DuplexMode GetPJLDuplexBinding(CApiDriverCore& core);
  // Takes no account of booklets, and answers the job's own binding when duplex is not asked.
  static DuplexMode GetDuplexMode(CApiDriverCore& core);

  // The copies that the page stream asks for: 1 when the printer makes them another way.
  static int32_t GetCopyCount(CApiDriverCore& core);

  // --- pagesetup/preamble.cpp ---

  // The command-language block of the main printer line, and of the second.
  void SendVortapineJobHeader(CApiDriverCore& core);
  void SendVortapineJobHeaderM(CApiDriverCore& core);
  static void SendPclXLStreamHeader(CApiDriverCore& core);

  // --- pagesetup/simple_commands.cpp ---

  // No writer of the command language writes anything unless IsVortapine.
  static void SendVortapineStart(CApiDriverCore& core);
  static void SendVortapineExit(CApiDriverCore& core);
  static void SendVortapine_JOBT(CApiDriverCore& core);
  static void SendVortapine_SPSZ(CApiDriverCore& core);
  static void SendVortapine_SCG(CApiDriverCore& core);
  static void SendVortapine_RPG(CApiDriverCore& core);
  static void SendVortapine_STM0(CApiDriverCore& core);
  static void SendVortapine_CCPYE(CApiDriverCore& core);
  static void SendVortapine_CCPYD(CApiDriverCore& core);
  static void SendVortapine_ENDC(CApiDriverCore& core);
  static void SendVortapine_TERM(CApiDriverCore& core);

  static void SendVortapine_JOG(CApiDriverCore& core);
  static void SendVortapine_RCLT(CApiDriverCore& core);
  static void SendVortapine_STPC(CApiDriverCore& core);
  static void SendVortapine_BKLT(CApiDriverCore& core);
  static void SendVortapine_SIR(CApiDriverCore& core);
  static void SendVortapine_SCRN(CApiDriverCore& core);
  static void SendVortapine_ACNT(CApiDriverCore& core);
  static void SendVortapine_RGST(CApiDriverCore& core, float firstMm, float secondMm);

  static void SendVortapine_SEM6(CApiDriverCore& core);
  static void SendVortapine_SEM9(CApiDriverCore& core);
  static void SendVortapine_F_OF(CApiDriverCore& core);
  static void SendVortapine_F_ON(CApiDriverCore& core);
  static void SendVortapine_RES(CApiDriverCore& core);
  // Leaves its block open.
  static void SendVortapine_RESCmd(CApiDriverCore& core);

  // --- pagesetup/finishing_commands.cpp ---

  static void SendVortapineFinishing(CApiDriverCore& core);
  static void SendVortapinePunch(CApiDriverCore& core);
  static void SendVortapineStaple(CApiDriverCore& core);

  // --- pagesetup/job_storage.cpp ---

  // Tells the printer to spool a job that it must sort.
  static void SendVortapineJobType(CApiDriverCore& core);
  static void SendVortapine_JOBS(CApiDriverCore& core);
  static void SendVortapineVirtualMailbox(CApiDriverCore& core);

  // --- pagesetup/color_commands.cpp ---

  static void SendVortapineColor(CApiDriverCore& core);
  static void SendVortapine_CMOD(CApiDriverCore& core);
  static void SendVortapine_SMNT(CApiDriverCore& core);
  static void SendVortapine_SMNTOff(CApiDriverCore& core);
  static void SendVortapine_SMNTNone(CApiDriverCore& core);
  static void SendVortapineColorMatching(CApiDriverCore& core);
  static void SendVortapine_MCLR(CApiDriverCore& core);
  static void SendVortapine_GLOS(CApiDriverCore& core);
  static void SendVortapineColorAdjust(CApiDriverCore& core);
  static void SendVortapine_CRES(CApiDriverCore& core);
  static void SendVortapine_GRAY(CApiDriverCore& core);
  static void SendVortapine_LGHT1(CApiDriverCore& core);
  static void SendVortapine_LGHT0(CApiDriverCore& core);
  static void SendVortapine_SATU(CApiDriverCore& core);
  static void SendVortapine_HUE(CApiDriverCore& core);
  static void SendVortapine_RGBL(CApiDriverCore& core);

  // --- pagesetup/notice_commands.cpp ---

  void SendVortapineStartPage(CApiDriverCore& core) const;

  // --- pagesetup/notice_page.cpp ---

  // Draws the instructions for manual duplex. A null surface is left alone.
  void DrawGdiStartPage(CApiDriverCore& core, CApiSurface* surface);

  // --- pjl/sequence.cpp ---

  // The header of the main printer line, of the second, and of a manual-duplex job's second pass.
  void SendPJLJobHeader(CApiDriverCore& core);
  void SendPJLJobHeaderM(CApiDriverCore& core);
  void SendPJLRestartHeader(CApiDriverCore& core);
  // From the Universal Exit Language that ends the page stream to the one that ends the job.
  void SendPJLJobTrailer(CApiDriverCore& core);

  // --- pjl/job_lines.cpp ---

  static void SendUEL(CApiDriverCore& core);
  static void SendPJL_ENTERLANGUAGE(CApiDriverCore& core);
  static void SendPJL_TIMEOUT(CApiDriverCore& core);
  void SendPJL_JOBNAME(CApiDriverCore& core);
  void SendPJL_RDYMSG(CApiDriverCore& core);
  // Also clears the ready display.
  void SendPJL_EOJ(CApiDriverCore& core);

  // --- pjl/quality.cpp ---

  static void SendPJL_RESOLUTION(CApiDriverCore& core);
  static void SendPJL_ZRESOLUTIONCONVERSION(CApiDriverCore& core);
  static void SendPJL_BITSPERPIXEL(CApiDriverCore& core);
  static void SendPJL_ECONOMODE(CApiDriverCore& core);
  static void SendPJL_ZECOPRNLEVEL(CApiDriverCore& core);
  static void SendPJL_ZECOPLEVEL(CApiDriverCore& core);

  // --- pjl/layout.cpp ---

  static void SendPJL_DUPLEX(CApiDriverCore& core);
  void SendPJL_ZBOOKLET(CApiDriverCore& core);
  static void SendPJL_QTYCOPIES(CApiDriverCore& core);
  static int32_t GetPJLCopyCount(CApiDriverCore& core);

  // --- pjl/notification.cpp ---

  static void SendPJL_OPMSG(CApiDriverCore& core);
  // An address that is not valid silences these six for the rest of the job.
  void SendPJL_ZSENDADDR(CApiDriverCore& core);
  void SendPJL_ZSENDPORT(CApiDriverCore& core) const;
  void SendPJL_ZLOCKKEY(CApiDriverCore& core) const;
  void SendPJL_SETJOBNAME(CApiDriverCore& core) const;
  void SendPJL_USTATUSON(CApiDriverCore& core) const;
  void SendPJL_USTATUSOFF(CApiDriverCore& core) const;

  void SendPJL_ZJOBFINISHNOTICE(CApiDriverCore& core);
  static void SendPJL_ZJOBSUSPENDMODE(CApiDriverCore& core);

  // --- pjl/host_identity.cpp ---

  // "0.0.0.0" when no address is found. The text is not checked.
  static std::string GetHostIpAddress(CApiDriverCore& core);
  // Needs the address library that the header has loaded.
  void SendPJL_ZPJRI(CApiDriverCore& core);
  // The last `count` digits of the value, in the alphabet of the job identification.
  static std::string EncodeBase94(uint32_t value, size_t count);

  // --- pjl/comments.cpp ---

  // Changes the job's record to what it reports: simplex without a duplex unit, forced monochrome.
  static void SendPJL_INFOComment(CApiDriverCore& core);
  static void SendPJL_ISPMComment(CApiDriverCore& core);
  static void SendPJL_APPComment(CApiDriverCore& core);
  static void SendPJL_CARBONCOPYComment(CApiDriverCore& core);

  // --- pjl/system_info.cpp ---

  void SendPJL_SystemInfo(CApiDriverCore& core) const;

  // --- pjl/output_bin.cpp ---

  void SendPJL_OUTBIN(CApiDriverCore& core);

  // --- pjl/finishing.cpp ---

  static void SendPJL_ZROTATEDCOLLATION(CApiDriverCore& core);
  static void SendPJL_FINISHFOLD(CApiDriverCore& core);
  static void SendPJL_STAPLEOPTION(CApiDriverCore& core);
  static void SendPJL_ZPUNCHOPTION(CApiDriverCore& core);
  // For the special layout mode, in which the pages are turned to meet the stapler.
  void SendPJL_STAPLEOPTION2(CApiDriverCore& core);
  static void SendPJL_ZPUNCHOPTION2(CApiDriverCore& core);

  // --- pjl/login.cpp ---

  void SendPJL_ZJOBMANAGERCODE(CApiDriverCore& core) const;
  void SendPJL_MJOBMANAGERCODE(CApiDriverCore& core) const;
  void SendPJL_LOGIN(CApiDriverCore& core) const;
  Login GetUserLoginValues(CApiDriverCore& core) const;

  // --- pjl/print_management.cpp ---

  // These two write nothing without the print-management client library.
  void SendPJL_SETVELT2(CApiDriverCore& core) const;
  void SendPJL_VELTLOGINID(CApiDriverCore& core) const;
  // Makes the user's key of the printer, and answers the path of the client's key below it.
  static std::u16string CreatePolicyManagerKey(CApiDriverCore& core);
  // The user's switch counts once: asking for it deletes it.
  bool IsVeltClientUsed(CApiDriverCore& core) const;

  // --- pjl/user_box.cpp ---

  void SendPJL_SETUSERBOX(CApiDriverCore& core) const;

  // --- pjl/hold.cpp ---

  // The hold mode, the names under which the printer lists the job, and the copies.
  void SendPJL_JobStorage(CApiDriverCore& core);
  static void SendPJL_HOLDPUBLIC(CApiDriverCore& core);
  static void SendPJL_HOLDPROOF(CApiDriverCore& core);
  static void SendPJL_HOLDSTORE(CApiDriverCore& core, std::string_view accessCode);
  static void SendPJL_HOLDPRIVATE(CApiDriverCore& core, std::string_view accessCode);
  static void SendPJL_HOLDZTEMPORARY(CApiDriverCore& core);
  static void SendPJL_HOLDZPERMANENT(CApiDriverCore& core);

  // --- pjl/virtual_mailbox.cpp ---

  static void SendPJL_HOLDZVIRTUALMAILBOX(CApiDriverCore& core);
  static void SendPostScriptCollateDetails(CApiDriverCore& core);

  // --- pjl/color.cpp ---

  // Where monochrome is forced, also changes the job's record.
  static void SendPJL_ZCOLORMODE(CApiDriverCore& core);
  static void SendPJL_ZGLOSS(CApiDriverCore& core);
  static void SendPJL_ZCOLORPRODUCT(CApiDriverCore& core);
  static void SendPJL_ZHUE(CApiDriverCore& core);
  static void SendPJL_ZSATURATION(CApiDriverCore& core);
  static void SendPJL_ZLIGHTNESS(CApiDriverCore& core);
  static void SendPJL_ZCONTRAST(CApiDriverCore& core);
  static void SendPJL_ZRGBLEVEL(CApiDriverCore& core);
  static void SendPJL_ColorAdjust(CApiDriverCore& core);

  // --- pjl/single_settings.cpp ---

  static void SendPJL_ZPRINTGRAYS(CApiDriverCore& core);
  static void SendPJL_ZMANUALDUPLEX(CApiDriverCore& core);
  static void SendPJL_ZJOBSPOOLPRINT(CApiDriverCore& core);
  static void SendPJL_ZFEEDEDGE(CApiDriverCore& core);
  static void SendPJL_ZTRAPPING(CApiDriverCore& core);
  static void SendPJL_ZPAGESPERSHEET(CApiDriverCore& core);
  static void SendPJL_ZSECURITYWATERMARK(CApiDriverCore& core);
  static void SendPJL_ZHALFSPEEDMODE(CApiDriverCore& core);
  static void SendPJL_ZBARCODEWIDTHADJMODE(CApiDriverCore& core);
  static void SendPJL_ZSCREENMODE(CApiDriverCore& core);
  static void SendPJL_ZMOIREPREVENTION(CApiDriverCore& core);
  static void SendPJL_ZSUPERRESOLUTION(CApiDriverCore& core);
  static void SendPJL_ZQUIETMODE(CApiDriverCore& core);

  // --- pjl/second_line.cpp ---

  static void SendPJL_PAGEPROTECT(CApiDriverCore& core);
  static void SendPJL_MSORT(CApiDriverCore& core);
  static void SendPJL_MBOOKLET(CApiDriverCore& core);
  static void SendPJL_MBOOKLETDIRECTION(CApiDriverCore& core);
  static void SendPJL_MBOOKLETSIZE(CApiDriverCore& core);
  static void SendPJL_MSTAPLER(CApiDriverCore& core);
  static void SendPJL_MHOLEPUNCH(CApiDriverCore& core);
  static void SendPJL_MOUTBIN(CApiDriverCore& core);
  static void SendPJL_MTANDEM(CApiDriverCore& core);
  static void SendPJL_FINISHM(CApiDriverCore& core);
  static void SendPJL_QTY(CApiDriverCore& core);
  static void SendPJL_OUTBINM(CApiDriverCore& core);
  static void SendPJL_RET(CApiDriverCore& core);
  static void SendPJL_MJOBRESERVE(CApiDriverCore& core);
  static void SendPJL_JOBOFFSET(CApiDriverCore& core);

  // --- pjl/second_line_sheets.cpp ---

  static void SendPJL_MCOVER(CApiDriverCore& core);
  static void SendPJL_MCOVERTRAY(CApiDriverCore& core);
  static void SendPJL_MINSERTTRAY(CApiDriverCore& core);
  static void SendPJL_MINSERTTYPE(CApiDriverCore& core);
  static void SendPJL_MSHEET(CApiDriverCore& core);
  static void SendPJL_MINPUT(CApiDriverCore& core);
  static void SendPJL_MINSERTCOPY(CApiDriverCore& core);
  static void SendPJL_MSEPARATIONTRAY(CApiDriverCore& core);

  // --- pjl/second_line_storage.cpp ---

  static void SendPJL_MJOBPROCESS(CApiDriverCore& core);
  static void SendPJL_USERNAMEJOBNAME(CApiDriverCore& core);
  static void SendPJL_MBOX(CApiDriverCore& core);
  static void SendPJL_JobStorageM(CApiDriverCore& core);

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

  // Steps of pjl/sequence.cpp.
  void SendJobOpening(CApiDriverCore& core);
  void SendStatusReceiver(CApiDriverCore& core);
  void SendJobIdentification(CApiDriverCore& core);
  void SendFinishingLines(CApiDriverCore& core, bool specialLayout);
  void SendAccessLines(CApiDriverCore& core);
  void SendModelOptionLines(CApiDriverCore& core);
  void SendSecondLineOptions(CApiDriverCore& core, const OptionTable& options) const;

  // A step of pjl/hold.cpp. Empty for a hold mode that takes no code.
  std::string TakeAccessCode(CApiDriverCore& core);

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

  // The access code that was handed over. Its stored value is gone when a manual-duplex job's
  // second pass needs it again.
  std::optional<std::string> m_szHandedOverCode;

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
