/*
 * Loads the built library from the directory of the running program, gets an object from its
 * GetClass, and has the C code print a job with it. The test then reads the bytes that the core
 * recorded and the calls that the extension received.
 */
#include "pdl/module/c_core.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "drawing/brush.h"
#include "platform/platform.h"
#include "support/fake_extension.h"
#include "support/recording_core.h"
#include "support/stream_reader.h"
#include "voxmod/exports.h"

namespace voxmod::test {
namespace {

using testing::ElementsAre;

TEST(LoadedLibrary, PrintsAJobForACoreThatSeesOnlyATableOfFunctions) {
  const auto path =
      std::filesystem::path(SystemPlatform().ProcessPath()).replace_filename(VOXMOD_LIBRARY);
  const auto library = SystemPlatform().OpenLibrary(path.u16string());
  ASSERT_TRUE(library);
  const auto getClass = library->Find<std::remove_pointer_t<GetClassFunction>>("GetClass");
  void* object = getClass("CPdlPclXL", 14);
  ASSERT_TRUE(object);

  FakeExtension extension({Capability::MarkedCalls, Capability::Hook, Capability::PageCalls});
  RecordingCore core;
  core.extensions = {{&extension, 0}, {nullptr, 0}};
  core.settings.model.colorModel = core.settings.model.metadata = true;
  voxprint::Brush red({255, 0, 0});
  // The casts come before the conversion to void*, which forgets the type. A base class may lie at
  // another address than the whole object, and the receiver expects the base.
  const CoreObjects objects = {static_cast<CApiDriverCore*>(&core), static_cast<CApiBrush*>(&red)};
  ASSERT_STREQ(DriveJobFromC(object, &objects), nullptr);

  const Stream job = ReadJob(core.written);
  EXPECT_EQ(job.All("BeginPage").at(0).String("MediaType"), "IndexTabs");
  EXPECT_THAT(job.Texts("SetCursor"), testing::Contains("SetCursor Point=(10,20)"));
  EXPECT_EQ(job.Count("Rectangle"), 2u);
  const StreamOperator passThrough = job.All("PassThrough").at(0);
  EXPECT_THAT(passThrough.data, ElementsAre('r', 'a', 'w'));
  // Proves that the calls without a record, made after the pass-through, add no drawing operators.
  EXPECT_THAT(job.Since(passThrough.offset + 1).Names(),
              testing::Each(testing::AnyOf("Comment", "EndPage", "CloseDataSource", "EndSession")));
  EXPECT_THAT(extension.calls, ElementsAre("Execute", "Activate", "Execute"));
  EXPECT_EQ(extension.lastCall.pdl, object);
  EXPECT_EQ(extension.lastCall.arguments.factor, 1.5F);
  EXPECT_EQ(extension.lastCall.arguments.value, 7u);
}

}  // namespace
}  // namespace voxmod::test
