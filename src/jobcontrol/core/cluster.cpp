// Whether the job is rendered on a server of a failover cluster, and where its spooler lives there.
// The job's bytes depend on none of it.
#include <algorithm>

#include "common/records.h"
#include "common/trace.h"
#include "jobcontrol/core/cluster_api.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

// Asks the cluster only until it has answered.
const std::u16string& CachedSpoolerText(std::u16string& cache, const ClusterApi* api,
                                        ResourceText text, const char* label) {
  if (!cache.empty() || api == nullptr) return cache;

  cache = api->SpoolerText(text);
  if (cache.empty()) {
    DebugPrint("Print Spooler resource %s could not be retrieved", label);
  } else {
    DebugPrint("Print Spooler resource %s: %s", label, cache);
  }
  return cache;
}

std::u16string_view ServerOf(std::u16string_view printerName) {
  printerName.remove_prefix(std::min(printerName.find_first_not_of(u'\\'), printerName.size()));
  return printerName.substr(0, printerName.find(u'\\'));
}

}  // namespace

bool CPDLInit::IsClusterCapableOS() {
  const OsVersion version = SystemVersion();
  return version.isNt && version.IsAtLeast(5, 2);
}

void CPDLInit::LoadClusterApi() {
  m_hClusApi = ClusterApi::Load();
}

bool CPDLInit::IsClusterServer() const {
  if (!m_hClusApi || !m_hClusApi->HasLocalCluster()) return false;
  DebugPrint("It is a cluster server\n");
  return true;
}

bool CPDLInit::IsClusterNodeOwner(CApiDriverCore& core) {
  if (!m_bClusterServer) return false;
  const std::u16string cluster = m_hClusApi->ClusterName();
  if (!cluster.empty() && cluster == ServerOf(CoreText(SettingsOf(core).GetFullPrinterName()))) {
    m_bClusterServer = false;
  }
  return m_bClusterServer;
}

std::u16string CPDLInit::GetPrintSpoolerResourceID() {
  return CachedSpoolerText(m_szSpoolerResourceId, m_hClusApi.get(), ResourceText::Id, "ID");
}

std::u16string CPDLInit::GetPrintSpoolerResourceName() {
  return CachedSpoolerText(m_szSpoolerResourceName, m_hClusApi.get(), ResourceText::Name, "name");
}

std::u16string CPDLInit::GetW2k3ClusterDriverPath() {
  const std::u16string id = GetPrintSpoolerResourceID();
  if (id.empty()) return {};
  std::u16string path = GetPlatform().SystemDirectory() + u"\\spool\\drivers\\" + id + u"\\Drivers";
  DebugPrint("CPDLInit::GetW2k3ClusterDriverPath - %s", path);
  return path;
}

}  // namespace voxmod
