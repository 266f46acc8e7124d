// Which way up a page lies on its sheet.
//
// The answer is a PCL XL orientation: 0 portrait, 1 landscape, 2 reverse portrait, 3 reverse
// landscape. The document only chooses between the portrait and the landscape pair. Whether the
// page is reversed follows from the edge that the printer feeds first, from where staples and holes
// must fall, and from the binding. The tables are not mirror images of each other.
#include <algorithm>
#include <bitset>
#include <span>

#include "common/records.h"
#include "common/table.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/pagesetup/finishing_rules.h"
#include "jobcontrol/pagesetup/model_id.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

// Finds the orientation of the current page from a Page object that gathers what the job says.
// GetXLOrientationForLayout serves stapled and punched jobs, GetXLOrientation the others, and
// IsXLOrientationReversed picks between them. With a feed edge in force, ByFeedEdge usually gives
// the answer: the finishing picks the table, the feed mode the row, the kind of sheet or the feed
// choice the column, and the back side may add a half turn. Without one, the page's own
// orientation is the base for the job's turns. Two staples follow rules of their own.
constexpr uint8_t kHalfTurn = 2;

// When a row of a feed table applies. The first row of the job's mode that applies is taken.
enum class When { Always, MadeForPortrait, MadeForLandscape, InFormSet };

// The columns of a row, except in FeedMode::ByOrientation, where they are the four FeedChoices.
enum class Sheet { InFormSet, OnePage, PagesAlong, PagesAcross };

struct FeedRow {
  FeedMode mode;
  When when;
  // The column is the numeric value of a Sheet or a FeedChoice, so the order of either enum is the
  // order of these four. Reordering one changes the answers without an error.
  uint8_t orientations[4];
};

struct FeedTable {
  std::span<const FeedRow> portrait;
  std::span<const FeedRow> landscape;
};

// The short-edge modes are the same whatever the finishing.
constexpr FeedRow kShortEdgePortrait[] = {
    {FeedMode::ShortEdge, When::Always, {0, 0, 0, 0}},
    {FeedMode::ShortEdgeTurned, When::MadeForPortrait, {2, 2, 2, 2}},
    {FeedMode::ShortEdgeTurned, When::Always, {0, 0, 0, 0}},
};
constexpr FeedRow kShortEdgeLandscape[] = {
    {FeedMode::ShortEdge, When::Always, {3, 3, 3, 3}},
    {FeedMode::ShortEdgeTurned, When::Always, {1, 1, 1, 1}},
};

// Within a mode the Always row must come last, because the search stops at the first row that
// applies. Put ahead of the MadeForPortrait row, it would hide it.
constexpr FeedRow kPlainPortrait[] = {
    {FeedMode::LongEdge, When::Always, {0, 0, 2, 0}},
    {FeedMode::LongEdgeTurned, When::MadeForPortrait, {2, 0, 0, 2}},
    {FeedMode::LongEdgeTurned, When::Always, {2, 2, 2, 2}},
    {FeedMode::ByOrientation, When::InFormSet, {0, 2, 0, 2}},
    {FeedMode::ByOrientation, When::Always, {0, 0, 0, 2}},
};
constexpr FeedRow kPlainLandscape[] = {
    {FeedMode::LongEdge, When::Always, {1, 3, 1, 3}},
    {FeedMode::LongEdgeTurned, When::MadeForLandscape, {3, 1, 3, 1}},
    {FeedMode::LongEdgeTurned, When::Always, {1, 1, 1, 1}},
    {FeedMode::ByOrientation, When::InFormSet, {1, 3, 3, 1}},
    {FeedMode::ByOrientation, When::Always, {1, 1, 3, 1}},
};

// For a staple in the upper left corner and for holes alike.
constexpr FeedRow kLeftEdgePortrait[] = {
    {FeedMode::LongEdge, When::Always, {0, 0, 2, 0}},
    {FeedMode::LongEdgeTurned, When::MadeForPortrait, {0, 0, 2, 0}},
    {FeedMode::LongEdgeTurned, When::Always, {0, 0, 0, 0}},
    {FeedMode::ByOrientation, When::Always, {0, 0, 0, 2}},
};
// LongEdgeTurned has three rows here, so its Always row is reached only when the feed orientation
// is neither landscape nor portrait.
constexpr FeedRow kUpperLeftLandscape[] = {
    {FeedMode::LongEdge, When::MadeForLandscape, {3, 3, 1, 3}},
    {FeedMode::LongEdge, When::Always, {1, 3, 1, 3}},
    {FeedMode::LongEdgeTurned, When::MadeForLandscape, {3, 1, 3, 1}},
    {FeedMode::LongEdgeTurned, When::MadeForPortrait, {3, 3, 3, 3}},
    {FeedMode::LongEdgeTurned, When::Always, {1, 1, 1, 1}},
    {FeedMode::ByOrientation, When::MadeForLandscape, {3, 3, 3, 1}},
    {FeedMode::ByOrientation, When::Always, {1, 3, 3, 1}},
};
constexpr FeedRow kPunchedLandscape[] = {
    {FeedMode::LongEdge, When::Always, {3, 3, 1, 3}},
    {FeedMode::LongEdgeTurned, When::MadeForLandscape, {3, 1, 3, 1}},
    {FeedMode::LongEdgeTurned, When::Always, {1, 1, 1, 1}},
    {FeedMode::ByOrientation, When::Always, {1, 1, 3, 1}},
};

constexpr FeedRow kUpperRightPortrait[] = {
    {FeedMode::LongEdge, When::Always, {2, 0, 2, 0}},
    {FeedMode::LongEdgeTurned, When::MadeForPortrait, {2, 0, 2, 0}},
    {FeedMode::LongEdgeTurned, When::Always, {0, 0, 0, 0}},
    {FeedMode::ByOrientation, When::Always, {2, 2, 0, 2}},
};
constexpr FeedRow kUpperRightLandscape[] = {
    {FeedMode::LongEdge, When::MadeForLandscape, {1, 3, 1, 3}},
    {FeedMode::LongEdge, When::Always, {3, 3, 1, 3}},
    {FeedMode::LongEdgeTurned, When::MadeForLandscape, {1, 1, 3, 1}},
    {FeedMode::LongEdgeTurned, When::Always, {1, 1, 1, 1}},
    {FeedMode::ByOrientation, When::MadeForLandscape, {1, 1, 3, 1}},
    {FeedMode::ByOrientation, When::Always, {3, 1, 1, 1}},
};

constexpr FeedTable kShortEdgeFeed = {kShortEdgePortrait, kShortEdgeLandscape};
constexpr FeedTable kPlainFeed = {kPlainPortrait, kPlainLandscape};
// The portrait rows are shared with kPunchedFeed, so a change made there for staples also moves
// pages with holes.
constexpr FeedTable kUpperLeftFeed = {kLeftEdgePortrait, kUpperLeftLandscape};
constexpr FeedTable kUpperRightFeed = {kUpperRightPortrait, kUpperRightLandscape};
constexpr FeedTable kPunchedFeed = {kLeftEdgePortrait, kPunchedLandscape};

constexpr Paper kLargeForms[] = {Paper::Tabloid, Paper::Ledger, Paper::A3, Paper::B4, Paper::Roc8K};

// These models turn the sheet round on its way to these output destinations.
constexpr ModelId kTurningModels[] = {{2, 25}, {1, 29}, {1, 28}};
constexpr uint16_t kTurningDestinations[] = {62, 71, 72};

// The current page and what the job says about it.
class Page {
 public:
  // The flags are worked out once, here. The job is held by reference, so a Page must not outlive
  // the settings.
  explicit Page(CApiDriverCore& core)
      : job(JobOf(core)),
        isPortrait(PageOrientationOf(core) == PageOrientation::Portrait),
        isInFormSet(CPDLInit::IsFormInModelSet(core)),
        hasFeedEdge(IsFeedEdgeInForce(core)),
        m_bDuplex(IsDuplexAsked(core)) {}

  uint8_t Orientation(bool reversed) const {
    return (isPortrait ? kPortrait : kLandscape) + (reversed ? kHalfTurn : 0);
  }

  bool IsAloneOnItsSide() const { return job.pagesPerSheet < 2; }

  // All four conditions must hold, so a sheet with two or more pages never has its back side
  // turned.
  bool TurnsBackSideFor(DuplexMode binding) const {
    return job.turnBackSide && IsAloneOnItsSide() && m_bDuplex && job.binding == binding;
  }

  // The form set is tested first and hides the number of pages. A booklet laid out by the host
  // counts as one page even if several pages share a sheet.
  Sheet SheetKind() const {
    if (isInFormSet) return Sheet::InFormSet;
    if (IsAloneOnItsSide() || job.booklet.IsLaidOutByHost()) return Sheet::OnePage;
    return job.turnedPageOrder ? Sheet::PagesAcross : Sheet::PagesAlong;
  }

  FeedChoice FormSetChoice() const {
    return isPortrait ? job.feedEdge.portrait : job.feedEdge.landscape;
  }

  // The job keeps two pairs of choices, one for forms in the model's set and one for all others.
  // FormSetChoice reads the first pair whatever the form is.
  FeedChoice Choice() const {
    if (isInFormSet) return FormSetChoice();
    return isPortrait ? job.feedEdge.otherPortrait : job.feedEdge.otherLandscape;
  }

  const JobSettings& job;
  const bool isPortrait;
  const bool isInFormSet;
  const bool hasFeedEdge;

 private:
  bool m_bDuplex;
};

// Flipping this bit swaps 0 with 2 and 1 with 3, so portrait stays portrait and two turns cancel
// out.
uint8_t TurnedIf(bool turn, uint8_t orientation) {
  return turn ? orientation ^ kHalfTurn : orientation;
}

bool Applies(const FeedRow& row, const Page& page) {
  const FeedEdge& feed = page.job.feedEdge;
  if (row.mode != feed.mode) return false;
  switch (row.when) {
    case When::MadeForPortrait:
      return feed.orientation == PageOrientation::Portrait;
    case When::MadeForLandscape:
      return feed.orientation == PageOrientation::Landscape;
    case When::InFormSet:
      return page.isInFormSet;
    case When::Always:
      break;
  }
  return true;
}

// Null if no row applies. Otherwise the pointer goes into one of the constant tables and stays
// valid.
const FeedRow* FindFeedRow(const FeedTable& table, const Page& page) {
  const std::span<const FeedRow> rows = page.isPortrait ? table.portrait : table.landscape;
  const auto row = std::ranges::find_if(rows, [&](const FeedRow& r) { return Applies(r, page); });
  return row != rows.end() ? &*row : nullptr;
}

// The back side is turned when the job is bound on the edge that the printer feeds first. For this
// the choice for the model's form set counts, whatever the form.
uint8_t ByFeedEdge(const FeedTable& table, const Page& page) {
  const FeedEdge& feed = page.job.feedEdge;
  // This mode has no rows in the short-edge table, so it must keep the table of the finishing.
  const bool byChoice = feed.mode == FeedMode::ByOrientation;
  const FeedRow* row =
      FindFeedRow(!byChoice && feed.FeedsShortEdge() ? kShortEdgeFeed : table, page);
  // A mode that the table does not list leaves the page as the document has it, not reversed.
  if (row == nullptr) return page.Orientation(false);

  // A plain landscape page with LongEdge, outside the form set and alone on its side, takes column
  // 1 and gets 3. If its back side is to be turned, that becomes 1.
  const size_t column =
      byChoice ? static_cast<size_t>(page.Choice()) : static_cast<size_t>(page.SheetKind());
  const bool shortEdge =
      byChoice ? FeedEdge::IsShortEdge(page.FormSetChoice()) : feed.FeedsShortEdge();
  return TurnedIf(page.TurnsBackSideFor(shortEdge ? DuplexMode::ShortEdge : DuplexMode::LongEdge),
                  row->orientations[column]);
}

bool IsTurnedOnItsWayOut(CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  return model.hasLongModelCode && IsOneOf(ModelIdOf(model), kTurningModels) &&
         IsOneOf(OutputOf(core).destination, kTurningDestinations);
}

bool IsTurnedLargeForm(CApiDriverCore& core) {
  return DeviceOf(core).largeFormsTurn && IsOneOf(OrEmpty(FormOf(core)).paper, kLargeForms);
}

bool IsTurnedForStaple(const Page& page) {
  const JobSettings& job = page.job;
  return job.staple.chosen && job.staple.position == StaplePosition::UpperRight &&
         !job.feedEdge.chosen && page.isInFormSet;
}

// Without a feed-edge setting a finished portrait page lies upright, unless the job turns it.
uint8_t WithoutFeedEdge(const Page& page, bool reverseLandscape) {
  const JobSettings& job = page.job;
  // A job that turns its back side does not look at turnPage at all, and its turn needs short-edge
  // binding. A landscape page based on 3 is turned to 1.
  const bool turn = job.turnBackSide ? page.TurnsBackSideFor(DuplexMode::ShortEdge)
                                     : job.turnPage && page.IsAloneOnItsSide();
  return TurnedIf(turn, page.Orientation(!page.isPortrait && reverseLandscape));
}

uint8_t ForTwoStaples(const Page& page) {
  const JobSettings& job = page.job;
  bool turn = job.turnPage && page.IsAloneOnItsSide();
  // With a feed edge in force this replaces the turn asked for by turnPage. By orientation, a
  // portrait page turns for one choice only, a landscape page for every choice but ShortEdge. The
  // base is 0 or 3, so a turn gives 2 or 1.
  if (page.hasFeedEdge) {
    const bool byChoice = page.isPortrait ? page.Choice() == FeedChoice::ShortEdgeTurned
                                          : page.Choice() != FeedChoice::ShortEdge;
    turn = job.feedEdge.mode == FeedMode::ShortEdgeTurned ||
           (job.feedEdge.mode == FeedMode::ByOrientation && byChoice);
  }
  return TurnedIf(turn, page.Orientation(!page.isPortrait));
}

// `stapled` is the job's orientation as the PJL header's staple line saw it.
uint8_t ForStaples(const Page& page, const MdBase& model, PageOrientation stapled) {
  switch (page.job.staple.position) {
    case StaplePosition::UpperLeft:
      if (page.hasFeedEdge) return ByFeedEdge(kUpperLeftFeed, page);
      return WithoutFeedEdge(page, ModelIdOf(model) != kOpposedStaplingModel);
    case StaplePosition::UpperRight:
      if (page.hasFeedEdge) return ByFeedEdge(kUpperRightFeed, page);
      // Matters only for a landscape page. The two tests differ just when `stapled` is neither
      // portrait nor landscape: the first then leaves the page at 1, the second reverses it to 3.
      return WithoutFeedEdge(page, page.job.feedEdge.orientation == PageOrientation::Landscape
                                       ? stapled == PageOrientation::Portrait
                                       : stapled != PageOrientation::Landscape);
    case StaplePosition::Two:
      return ForTwoStaples(page);
    // Any other staple position gives portrait, even for a landscape page.
    default:
      return kPortrait;
  }
}

}  // namespace

uint8_t CPDLInit::GetXLOrientation(CApiDriverCore& core) {
  const Page page(core);
  if (page.job.portraitLock != 0) return kPortrait;
  // The turn on the way out is put on top of the table's answer, so it cancels a half turn already
  // there.
  if (page.hasFeedEdge) return TurnedIf(IsTurnedOnItsWayOut(core), ByFeedEdge(kPlainFeed, page));
  // Two turns can meet here: a portrait page reversed by turnPage is 2, and the staple's turn
  // brings it back to 0.
  return TurnedIf(page.isPortrait ? IsTurnedForStaple(page) : IsTurnedLargeForm(core),
                  page.Orientation(page.job.turnPage));
}

// Staples are tested before holes, so a job with both follows the staple rules.
// m_nLayoutStapleCode is read as it stands and must have been set by then. A job with neither gets
// portrait.
uint8_t CPDLInit::GetXLOrientationForLayout(CApiDriverCore& core) const {
  const Page page(core);
  if (page.job.portraitLock != 0) return kPortrait;
  if (page.job.staple.IsOn()) return ForStaples(page, ModelOf(core), m_nLayoutStapleCode);
  if (!page.job.punch.IsOn()) return kPortrait;
  return page.hasFeedEdge ? ByFeedEdge(kPunchedFeed, page) : WithoutFeedEdge(page, true);
}

// The reversed orientations are 2 and 3, so one comparison covers both pairs.
bool CPDLInit::IsXLOrientationReversed(CApiDriverCore& core) const {
  return (IsOrientedByFinishing(core) ? GetXLOrientationForLayout(core) : GetXLOrientation(core)) >=
         kHalfTurn;
}

bool CPDLInit::IsFormInModelSet(CApiDriverCore& core) {
  constexpr Paper kNarrowSet[] = {Paper::Letter, Paper::A4};
  constexpr Paper kDefaultSet[] = {Paper::Letter, Paper::A4, Paper::B5, Paper::Roc16K};
  constexpr size_t kFormsPerMask = 16;

  const MdBase* model = SettingsOf(core).GetModelRecord();
  const JobSettings* job = SettingsOf(core).GetJobSettings();
  const FormEntry* form = FormOf(core);
  if (model == nullptr || job == nullptr || form == nullptr) return false;
  // This flag settles the matter before the masks are read.
  if (model->letterAndA4FormSet) return IsOneOf(form->paper, kNarrowSet);

  // The second mask supplies the upper half: form index 17 is bit 1 of formSet[1]. It is widened
  // before the shift so that its bits are kept.
  const std::bitset<2 * kFormsPerMask> set(uint32_t{model->formSet[1]} << kFormsPerMask |
                                           model->formSet[0]);
  // Empty masks mean the default set, not a model without forms.
  if (set.none()) return IsOneOf(form->paper, kDefaultSet);
  // The range is tested first, because the subscript does not check it. An index of 32 or more is
  // simply not in the set.
  return job->formIndex < set.size() && set[job->formIndex];
}

}  // namespace voxmod
