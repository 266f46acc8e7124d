// What stands between the PJL header and the first PCL XL operator: a block of the command language
// and the stream's header line.
#include "common/records.h"
#include "common/table.h"
#include "common/trace.h"
#include "jobcontrol/pagesetup/command.h"
#include "jobcontrol/pagesetup/finishing_rules.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

constexpr CodeName<ProtocolCode> kClassAndRevision[] = {
    {ProtocolCode::V20, "2;0"}, {ProtocolCode::V21, "2;1"}, {ProtocolCode::V30, "3;0"}};

// From protocol 2.0 on each page names its own media type.
bool TakesMediaTypeCommand(const MdBase& model) {
  return model.protocol == ProtocolCode::V11;
}

// Ends a block that an exception leaves open, in which the printer would take the rest of the job
// for commands.
class OpenBlock {
 public:
  explicit OpenBlock(CApiDriverCore& core) : m_Core(core) { CPDLInit::SendVortapineStart(core); }
  OpenBlock(const OpenBlock&) = delete;
  OpenBlock& operator=(const OpenBlock&) = delete;
  ~OpenBlock() {
    if (m_bOpen) WriteText(m_Core, "EXIT;");
  }

  void Close() {
    CPDLInit::SendVortapineExit(m_Core);
    m_bOpen = false;
  }

 private:
  CApiDriverCore& m_Core;
  bool m_bOpen = true;
};

}  // namespace

void CPDLInit::SendVortapineJobHeader(CApiDriverCore& core) {
  TraceScope trace("CPDLInit::SendVortapineJobHeader");
  if (!IsVortapine(core)) return;
  const MdBase& model = ModelOf(core);

  OpenBlock block(core);
  SendVortapineJobType(core);
  SendVortapineFinishing(core);
  SendVortapine_JOG(core);
  SendVortapine_STPC(core);
  if (model.booklet && !model.bookletWithoutCommand) SendVortapine_BKLT(core);
  if (model.paperSizeReset || model.needsReset) SendVortapine_SPSZ(core);
  if (TakesMediaTypeCommand(model)) SendVortapine_MTYP(core);
  SendVortapine_JOBS(core);
  SendVortapine_SIR(core);
  if (model.colorModel && !model.HasPjlColorClass()) {
    SendVortapine_SCG(core);
    SendVortapineColor(core);
  }
  block.Close();
  SendVortapine_CMNTPaper(core);
  SendVortapine_CMNTMediaType(core);
}

void CPDLInit::SendVortapineJobHeaderM(CApiDriverCore& core) {
  TraceScope trace("CPDLInit::SendVortapineJobHeaderM");
  if (!IsVortapine(core)) return;

  OpenBlock block(core);
  if (OutputOf(core).destination == destination::kStaplingStacker && JobOf(core).offsetStacking) {
    WriteCommands(core, "JOG;");
  }
  if (TakesMediaTypeCommand(ModelOf(core))) SendVortapine_MTYP(core);
  block.Close();
  SendVortapine_CMNTPaper(core);
  SendVortapine_CMNTMediaType(core);
}

// The ")" announces binary data with the low byte first.
void CPDLInit::SendPclXLStreamHeader(CApiDriverCore& core) {
  std::string line = ") HP-PCL XL;";
  line += NameOf(kClassAndRevision, ModelOf(core).protocol, "1;1");
  line += ";Comment Voxmod PCL XL page description module\r\n";
  WriteText(core, line);
}

}  // namespace voxmod
