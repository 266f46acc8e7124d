/*
 * Drives the module through a whole job: the core is filled and attached before the document
 * starts, and each page is then started, drawn call by call and ended, until a first failure
 * throws.
 */
#include "job/job_player.h"

#include "job/drawing_player.h"
#include "job/record_fields.h"

namespace voxprint {
namespace {

constexpr uint32_t kEndPage = 1;

void Expect(uint32_t result, JsonNode place) {
  if (result != kEmitDone) place.Fail("the module failed");
}

PageState ReadPageState(JsonNode page, const Settings& settings) {
  PageState state{};
  state.endsSheetSide = true;
  state.countsInPageList = true;
  state.customSize = settings.HasCustomSize();
  // Comes after the defaults, so that the page's own fields replace them.
  if (const auto fields = page.Find("state")) ReadFields(*fields, state);
  return state;
}

}  // namespace

void PlayJob(JsonNode root, CApiPDL& pdl, ByteSink& sink, const Progress& progress) {
  Core core(sink);
  ReadSetup(root, core);
  DrawingPlayer player(pdl, core.renderHelper, {core.fonts, core.settings.Resolution()});

  pdl.AttachCore(&core);
  Expect(pdl.EmitStartDoc(0), root);
  const JsonNode pages = root.Get("pages");
  for (size_t i = 0; i < pages.Count(); ++i) {
    const JsonNode page = pages.At(i);
    core.pageState = ReadPageState(page, core.settings);
    // Pages and pageList share one index, so ReadSetup must leave an entry for each page.
    Expect(pdl.EmitStartPage(0, core.pageList[i]), page);
    if (const auto calls = page.Find("draw")) {
      for (size_t call = 0; call < calls->Count(); ++call) player.Play(calls->At(call));
    }
    Expect(pdl.EmitEndPage(kEndPage, core.pageList[i].smartDuplexBack), page);
    sink.Check();
    progress(i + 1, pages.Count());
  }
  Expect(pdl.EmitEndDoc(), root);
}

}  // namespace voxprint
