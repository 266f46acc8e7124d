/*
 * Tests how CPDLInit finds out about a cluster, with plain functions standing in for the entries
 * of ClusApi.dll. The fixture puts them into the fake platform's library, and they answer from the
 * global `cluster`, which a test changes to pose its case. Open and close calls share one counter
 * there. After each test both that counter and the library's open count must be back at zero, so a
 * handle or library left open fails even a test that does not look for it.
 */
#include <gmock/gmock.h>

#include "jobcontrol/pdl_init.h"
#include "support/fake_platform.h"
#include "support/recording_core.h"

namespace voxmod::test {
namespace {

using testing::EndsWith;

struct Resource {
  std::u16string name;
  std::u16string type;
  std::u16string id;
};

// The library's entries are plain functions, so what they answer is kept here.
struct FakeCluster {
  bool exists = true;
  // The name of 300 characters is there to overflow a smaller buffer, and it stands before the
  // spooler, so a search must get past it.
  std::vector<Resource> resources = {{u"Disk", u"Physical Disk", u"11"},
                                     {std::u16string(300, u'x'), u"Network Name", u"22"},
                                     {u"Spool", u"Print Spooler", u"33"}};
  int openHandles = 0;
} cluster;

// `units` must leave room for the terminator: "farm" needs 5, and with 4 nothing is written.
uint32_t Answer(const std::u16string& text, void* buffer, uint32_t units) {
  if (text.size() >= units) return kErrorMoreData;
  std::copy_n(text.c_str(), text.size() + 1, static_cast<char16_t*>(buffer));
  return 0;
}

void* Opened(void* handle) {
  ++cluster.openHandles;
  return handle;
}

uint32_t Close(void*) {
  return --cluster.openHandles;
}

void* OpenCluster(const char16_t*) {
  return cluster.exists ? Opened(&cluster) : nullptr;
}

uint32_t ReadClusterName(void*, char16_t* name, uint32_t* units, void*) {
  return Answer(u"farm", name, *units);
}

// Kind 4 asks for resources; a request for anything else gets no handle.
void* OpenList(void*, uint32_t kinds) {
  return kinds == 4 ? Opened(&cluster.resources) : nullptr;
}

uint32_t ReadList(void*, uint32_t index, uint32_t*, char16_t* name, uint32_t* units) {
  constexpr uint32_t kNoMoreItems = 259;
  // 259 ends the list, whereas a name that is too long yields kErrorMoreData and the list goes on.
  if (index >= cluster.resources.size()) return kNoMoreItems;
  return Answer(cluster.resources[index].name, name, *units);
}

// The name must be one from the list, since the result of the search is not checked. The handle
// points into the vector, which must not change while it is open.
void* OpenResource(void*, const char16_t* name) {
  return Opened(&*std::ranges::find(cluster.resources, name, &Resource::name));
}

uint32_t Control(void* handle, void*, uint32_t code, void*, uint32_t, void* out, uint32_t size,
                 uint32_t*) {
  const Resource& resource = *static_cast<Resource*>(handle);
  const std::map<uint32_t, std::u16string> texts = {
      {0x01000029, resource.name}, {0x0100002D, resource.type}, {0x01000039, resource.id}};
  // `size` counts bytes and Answer counts UTF-16 units, hence the half. An unknown code makes at()
  // throw.
  return Answer(texts.at(code), out, size / 2);
}

class Cluster : public testing::Test {
 protected:
  Cluster() {
    // The state is global, so it is reset here lest one test's changes reach the next.
    cluster = {};
    platform.TurnTraceOn();
    library.Add("OpenCluster", OpenCluster);
    library.Add("GetClusterInformation", ReadClusterName);
    library.Add("ClusterOpenEnum", OpenList);
    library.Add("ClusterEnum", ReadList);
    library.Add("OpenClusterResource", OpenResource);
    library.Add("ClusterResourceControl", Control);
    for (const char* name :
         {"CloseCluster", "CloseClusterResource", "ClusterCloseEnum", "GetClusterResourceKey",
          "ClusterRegOpenKey", "ClusterRegQueryValue", "ClusterRegCloseKey"}) {
      // Each of these seven lowers the handle count when called, so a call without a matching open
      // shows in TearDown.
      library.Add(name, Close);
    }
  }

  // Runs after the test's own CPDLInit objects are gone, so what they released is already counted.
  void TearDown() override {
    EXPECT_EQ(cluster.openHandles, 0);
    EXPECT_EQ(library.openCount, 0);
  }

  FakePlatform platform;
  RecordingCore core;
  // Refers to an entry inside `platform`, which must therefore be declared first.
  FakeLibrary& library = platform.systemLibraries[u"ClusApi.dll"];
};

TEST_F(Cluster, IsProbedThroughTheSystemsLibraryFromNt52On) {
  // The first is NT but below 5.2; the second has a higher number but is not NT. Neither may even
  // load the library.
  for (const OsVersion version : {OsVersion{true, 5, 1}, OsVersion{false, 6, 0}}) {
    platform.version = version;
    EXPECT_FALSE(CPDLInit().IsClusterServer());
  }
  EXPECT_EQ(library.loadCount, 0);

  platform.version = OsVersion{true, 5, 2};
  const CPDLInit init;
  EXPECT_EQ(library.openCount, 1);
  EXPECT_EQ(platform.debugOutput, "Wz User  : It is a cluster server\n");
}

TEST_F(Cluster, LibraryIsKeptWithoutAClusterButNotWithoutAnEntry) {
  cluster.exists = false;
  CPDLInit alone;
  EXPECT_EQ(library.openCount, 1);
  EXPECT_FALSE(alone.IsClusterNodeOwner(core));

  cluster.exists = true;
  library.entries.erase("ClusterRegCloseKey");
  CPDLInit incomplete;
  // The one open library is still that of `alone`; `incomplete` has let go of its own.
  EXPECT_EQ(library.openCount, 1);
  EXPECT_EQ(incomplete.GetW2k3ClusterDriverPath(), u"");
  EXPECT_EQ(platform.debugOutput, "");
}

TEST_F(Cluster, SpoolerIsFoundByItsTypeAndRemembered) {
  CPDLInit init;
  // The resource is called "Spool", so it can be found only by its type, "Print Spooler". Its id,
  // 33, becomes a folder of the driver path.
  EXPECT_EQ(init.GetPrintSpoolerResourceName(), u"Spool");
  EXPECT_EQ(init.GetW2k3ClusterDriverPath(), u"C:\\Windows\\System32\\spool\\drivers\\33\\Drivers");

  // With the spooler gone from the list, `init` still answers from memory, while a new object
  // finds nothing and says so in the trace.
  cluster.resources.pop_back();
  EXPECT_EQ(init.GetPrintSpoolerResourceID(), u"33");
  EXPECT_EQ(CPDLInit().GetPrintSpoolerResourceID(), u"");
  EXPECT_THAT(platform.debugOutput, EndsWith("Print Spooler resource ID could not be retrieved"));
}

TEST_F(Cluster, NoLongerCountsOnceThePrinterIsOnTheClusterItself) {
  for (const char16_t* printer : {u"farm\\Laser", u"\\\\farm\\Laser"}) {
    CPDLInit init;
    core.settings.fullPrinterName = u"node1\\Laser";
    // The same object is asked twice, so its answer must follow the printer name of the moment.
    // "farm" is the cluster's own name and counts with or without the leading backslashes.
    EXPECT_TRUE(init.IsClusterNodeOwner(core));
    core.settings.fullPrinterName = printer;
    EXPECT_FALSE(init.IsClusterNodeOwner(core));
  }
}

}  // namespace
}  // namespace voxmod::test
