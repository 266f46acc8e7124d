/*
 * Feeds stroke, dash, line-to and stroke-and-fill records to a recording job and compares the
 * stream operators that come out. Strokes gather in a pending path, so what one call sends depends
 * on the calls before it, and the last run is painted only by a further call. Taking the stream
 * hands over what was recorded since the last take, but leaves the pending path and the pen
 * attributes as they are. The tests use this to drop the output of their setup and look at the
 * next call alone.
 */
#include <cmath>
#include <functional>

#include "pdl/draw/drawing_calls.h"

namespace voxmod::test {
namespace {

PenStyle StyleWith(PenDash dash, PenCap cap = PenCap::Round, PenJoin join = PenJoin::Round) {
  PenStyle style{};
  style.dash = dash;
  style.cap = cap;
  style.join = join;
  return style;
}

// Any other drawing call paints what is pending.
void Flush(TestJob& job) {
  // The null record draws nothing itself, so the only operator this can add is the PaintPath of a
  // pending run.
  job->EmitFillRect(0, nullptr);
}

TEST(Stroke, LikeOnesArePaintedAsOnePathBeforeTheNextCall) {
  TestJob job(ColorMode::Color);
  Pen pen(kRed, 8, StyleWith(PenDash::Solid, PenCap::Square, PenJoin::Bevel));
  Stroke(job, Line({0, 0}, {10, 0}), pen);
  Stroke(job, Line({10, 0}, {10, 20}), pen);
  Stroke(job, Path().AddRecord(0, {{50, 50}, {50, 60}}), pen);
  // Three strokes share one set of pen attributes, and no PaintPath appears yet. Line ends are
  // relative to the cursor: (10,0) to (10,20) is sent as (0,20).
  EXPECT_THAT(
      job.Take().Texts(),
      ElementsAre("NewPath", "SetROP ROP3=240", "SetPenSource RGBColor=[255,0,0]",
                  "SetBrushSource NullBrush=0", "SetLineCap LineCapStyle=2",
                  "SetLineJoin LineJoinStyle=2", "SetPenWidth PenWidth=8", "SetCursor Point=(0,0)",
                  "LineRelPath NumberOfPoints=1 PointType=1 (10,0)", "SetCursor Point=(10,0)",
                  "LineRelPath NumberOfPoints=1 PointType=1 (0,20)", "SetCursor Point=(50,50)",
                  "LineRelPath NumberOfPoints=1 PointType=1 (0,10)"));
  Flush(job);
  Flush(job);
  EXPECT_THAT(job.Take().Names(), ElementsAre("PaintPath"));
}

TEST(Stroke, ThatLooksDifferentPaintsTheRunBeforeAnythingChanges) {
  Brush blue(kBlue);
  Brush hatch(Hatch::Cross, kRed);
  Clip clip(Rect{0, 0, 50, 50});
  const uint32_t dashes[] = {5, 5};
  using Record = StrokePathRecord;
  const struct {
    // Alters one thing between two otherwise equal strokes: the pen, the record or the job's own
    // tone settings.
    std::function<void(TestJob&, Pen&, Record&)> change;
    // False for a stroke that has to be painted at once, which shows as PaintPath being the last
    // operator.
    bool staysPending;
  } cases[] = {
      {[](TestJob&, Pen& pen, Record&) { pen = Pen(kBlue); }, true},
      {[](TestJob&, Pen& pen, Record&) { pen = Pen(kRed, 2); }, true},
      {[](TestJob&, Pen& pen, Record&) { pen = Pen(kRed, 1, StyleWith(PenDash::Dot)); }, true},
      {[](TestJob&, Pen&, Record& record) { record.mix = MixMode::White; }, true},
      {[](TestJob&, Pen&, Record& record) { record.miterLimit = 4; }, true},
      {[](TestJob& job, Pen&, Record&) { job->SetBrightContrast(20, 0); }, true},
      {[&](TestJob&, Pen& pen, Record&) { pen.SetBrush(&blue); }, true},
      {[&](TestJob&, Pen& pen, Record&) { pen.SetBrush(&hatch); }, false},
      {[&](TestJob&, Pen& pen, Record&) { pen.SetDashes(dashes); }, false},
      {[&](TestJob&, Pen&, Record& record) { record.clip = &clip; }, false},
      // Two exclusive-or strokes cancel where they cross, which one path would not.
      {[](TestJob&, Pen&, Record& record) { record.mix = static_cast<MixMode>(7); }, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    TestJob job;
    Pen pen(kRed);
    Path path = Oval();
    // The record refers to the pen and holds no copy, so a change made to the pen below reaches
    // the second stroke.
    Record record = StrokeOf(path, pen);
    job->EmitStrokePath(0, &record);
    job.Take();
    each.change(job, pen, record);
    job->EmitStrokePath(0, &record);
    const Lines sent = job.Take().Names();
    EXPECT_THAT(std::span(sent).first(2), ElementsAre("PaintPath", "NewPath"));
    EXPECT_EQ(sent.back() != "PaintPath", each.staysPending);
  }
}

TEST(Stroke, ThatCannotBeSeenLeavesTheRunPending) {
  TestJob job;
  Pen pen;
  Stroke(job, Oval(), pen);
  job.Take();

  Pen null(kBlack, 1, StyleWith(PenDash::Null));
  Pen whiteHairline(kWhite, 0);
  Stroke(job, Oval(), null);
  Stroke(job, Oval(), whiteHairline);
  Path path = Oval();
  StrokePathRecord keepsPage = StrokeOf(path, pen);
  keepsPage.mix = MixMode::NoOperation;
  job->EmitStrokePath(0, &keepsPage);
  EXPECT_THAT(job.Take().Names(), IsEmpty());

  // Like the first stroke, it adds only its ellipse: no NewPath and no attributes, so the three
  // unseen strokes neither ended the run nor changed the pen state.
  Stroke(job, Oval(), pen);
  Flush(job);
  EXPECT_THAT(job.Take().Names(), ElementsAre("EllipsePath", "PaintPath"));
}

TEST(Stroke, TheHundredThousandthStartsANewPath) {
  TestJob job;
  Pen pen;
  Path empty;  // Keeps the stream short.
  const StrokePathRecord record = StrokeOf(empty, pen);
  // The first of these opens the path, and 99999 strokes fit in it. Number 100000 first paints
  // that path and then goes into a new one.
  for (int i = 0; i < 99999; ++i) job->EmitStrokePath(0, &record);
  EXPECT_EQ(job.Take().Count("PaintPath"), 0U);
  job->EmitStrokePath(0, &record);
  EXPECT_THAT(job.Take().Names(), ElementsAre("PaintPath", "NewPath"));
}

TEST(Stroke, IsThinnedAsTheJobAsks) {
  const struct {
    ThinLineOption option;
    uint32_t width;
    Point end;
    // Width expected in the stream. Zero stands for a thinned hairline and also for a width above
    // 65530; AllLines takes one off, 5 to 4, and stops at 0.
    int sent;
  } cases[] = {
      {ThinLineOption::None, 1, {9, 0}, 1},
      {ThinLineOption::None, 65530, {9, 0}, 65530},
      {ThinLineOption::None, 65531, {9, 0}, 0},
      {ThinLineOption::StraightHairlines, 1, {9, 0}, 0},
      {ThinLineOption::StraightHairlines, 1, {9, 9}, 1},
      {ThinLineOption::StraightHairlines, 2, {9, 0}, 2},
      {ThinLineOption::AllHairlines, 1, {9, 9}, 0},
      {ThinLineOption::AllHairlines, 2, {9, 9}, 2},
      {ThinLineOption::AllLines, 5, {9, 9}, 4},
      {ThinLineOption::AllLines, 0, {9, 9}, 0},
  };
  for (const auto& [option, width, end, sent] : cases) {
    TestJob job;
    // A width that no case expects. The stroke has to replace it, so even a width of 0 must be
    // sent and cannot be passed over as unchanged.
    job->SendPenWidth(77);
    job.settings.job.thinLines = option;
    Pen pen(kBlack, width);
    Stroke(job, Line({0, 0}, end), pen);
    EXPECT_EQ(job.Take().All("SetPenWidth").back().Integer("PenWidth"), sent);
  }
}

TEST(Stroke, TakesAnyMiterLimit) {
  TestJob job;
  // C++ leaves the conversion of an out-of-range float to an integer undefined, so these need
  // bounds: 4.9 is cut to 4, -1 and NAN give 0, and infinity gives 65535.
  for (const float limit : {4.9F, -1.0F, INFINITY, NAN}) job->SendMiterLimit(limit);
  EXPECT_THAT(job.Take().Texts(),
              ElementsAre("SetMiterLimit MiterLength=4", "SetMiterLimit MiterLength=0",
                          "SetMiterLimit MiterLength=65535", "SetMiterLimit MiterLength=0"));
}

std::vector<int> DashesOf(TestJob& job, Pen pen) {
  job->SendLineDash(pen);
  return job.Take().operators.at(0).Integers("LineDashStyle");
}

Pen UserPen(std::vector<uint32_t> lengths, PenStyle style = {}, uint32_t width = 1) {
  Pen pen(kBlack, width, style);
  pen.SetDashes(lengths);
  pen.SetKeepsStyle(false);
  return pen;
}

TEST(Dash, OfABuiltInStyleGrowsWithTheResolution) {
  const struct {
    int16_t dotsPerInch;
    PenDash dash;
    std::vector<int> lengths;
  } cases[] = {
      {600, PenDash::Dash, {60, 30}},
      {300, PenDash::Dot, {7, 15}},
      {1200, PenDash::DashDot, {120, 60, 30, 60}},
      {600, PenDash::DashDotDot, {60, 30, 15, 30, 15, 30}},
      {150, PenDash::Dash, {15, 7}},
  };
  TestJob job;
  job.StartPage();
  for (const auto& [dotsPerInch, dash, lengths] : cases) {
    // Lengths scale from 600 dots per inch, where a dash is 60, a gap 30 and a dot 15. Fractions
    // are dropped: at 300 the dot is 15 * 300 / 600 = 7.
    job.settings.devMode.dmPrintQuality = dotsPerInch;
    EXPECT_EQ(DashesOf(job, Pen(kBlack, 1, StyleWith(dash))), lengths);
  }
}

TEST(Dash, OfAUserStyleIsOneThatThePrinterTakes) {
  TestJob job;
  PenStyle gapFirst{};
  gapFirst.gapFirst = 1;
  EXPECT_THAT(DashesOf(job, UserPen({0, 5})), ElementsAre(1, 5));
  // Entries alternate between dash and gap. To begin with a gap, a dash of 0 goes in front and a
  // gap of 0 behind, which keeps the count even; the user's own zero becomes 1.
  EXPECT_THAT(DashesOf(job, UserPen({0, 5}, gapFirst)), ElementsAre(0, 1, 5, 0));
  EXPECT_THAT(DashesOf(job, UserPen({65536, 65536})), ElementsAre(65535, 65535));

  // Without entries there is no pattern to shift, so gapFirst adds nothing and the line is solid.
  Pen withoutEntries = UserPen({}, gapFirst);
  job->SendLineDash(withoutEntries);
  EXPECT_THAT(job.Take().Texts(), ElementsAre("SetLineDash SolidLine=0"));
}

TEST(Dash, OfAThinPenIsStretchedByTheCore) {
  TestJob job;
  job.settings.caps.thinPenThreshold = 2 * 299;
  PenStyle geometric{};
  geometric.geometric = 1;
  EXPECT_THAT(DashesOf(job, UserPen({10, 10})), ElementsAre(24, 40));
  EXPECT_THAT(DashesOf(job, UserPen({10, 10}, {}, 2)), ElementsAre(10, 10));
  // A geometric pen keeps its dash of 5 and has only the gap stretched, 10 to 24; with a dash of 6
  // both stay.
  EXPECT_THAT(DashesOf(job, UserPen({5, 10}, geometric)), ElementsAre(5, 24));
  EXPECT_THAT(DashesOf(job, UserPen({6, 10}, geometric)), ElementsAre(6, 10));
  Pen kept = UserPen({10, 10});
  kept.SetKeepsStyle(true);
  EXPECT_THAT(DashesOf(job, kept), ElementsAre(10, 10));
}

TEST(LineTo, IsSolidAndThinWhateverTheLastPenWas) {
  TestJob job;
  job.settings.job.thinLines = ThinLineOption::StraightHairlines;
  Pen pen(kWhite, 9, StyleWith(PenDash::Dot));
  // Leaves a run pending and a dotted pen of width 9 set, so the line below has to paint the one
  // and replace the other.
  Stroke(job, Oval(), pen);
  job.Take();

  Brush brush(kRed);
  const Point points[] = {{1, 1}, {1, 9}, {5, 9}};
  LineRecord record{nullptr, &brush, 3, points, MixMode::CopyPen};
  job->EmitLineTo(0, &record);
  EXPECT_THAT(
      job.Take().Texts(),
      ElementsAre("PaintPath", "NewPath", "SetPenSource GrayLevel=79", "SetLineCap LineCapStyle=0",
                  "SetLineJoin LineJoinStyle=0", "SetPenWidth PenWidth=0",
                  "SetLineDash SolidLine=0", "SetCursor Point=(1,1)",
                  "LineRelPath NumberOfPoints=2 PointType=1 (0,8) (4,0)", "PaintPath"));

  // The mix picks the colour instead of a raster operation: the red brush gives way to white and
  // then black, and one of the three mixes paints nothing.
  for (const uint32_t mix : {0x0D10, 0, 11}) {
    record.mix = static_cast<MixMode>(mix);
    job->EmitLineTo(0, &record);
  }
  const Stream sent = job.Take();
  EXPECT_THAT(sent.Texts("SetPenSource"),
              ElementsAre("SetPenSource GrayLevel=255", "SetPenSource GrayLevel=0"));
  EXPECT_EQ(sent.Count("SetROP"), 0U);
  EXPECT_EQ(sent.Count("PaintPath"), 2U);
}

// What pen and brush are at each paint, on a printer that turns both black with the colour space.
Lines StrokeAndFill(CApiPen* pen, Brush& brush, MixMode backMix = MixMode::CopyPen) {
  TestJob job(ColorMode::Color);
  Path path = Oval();
  const PathDrawRecord record{nullptr, &brush, nullptr,          &path,   pen,
                              {},      10,     MixMode::CopyPen, backMix, {1}};
  job->EmitStrokeAndFillPath(0, &record);
  Flush(job);

  Lines paints;
  std::string penSource = "black";
  std::string brushSource = "black";
  for (const StreamOperator& op : job.Take().operators) {
    // A source that is not sent again after the colour space therefore shows up as black in the
    // next paint.
    if (op.name == "SetColorSpace") penSource = brushSource = "black";
    if (op.name == "SetPenSource") penSource = op.attributes[0].name;
    if (op.name == "SetBrushSource") brushSource = op.attributes[0].name;
    if (op.name == "PaintPath") paints.push_back(penSource + " " + brushSource);
  }
  return paints;
}

TEST(StrokeAndFill, KeepsBothSourcesThroughAChangeOfColorSpace) {
  Pen pen(kBlue);
  Brush solid(kRed);
  Brush hatch(Hatch::Cross, kRed);
  Pen hatchPen;
  hatchPen.SetBrush(&hatch);
  // One paint serves pen and brush when both are solid. A pattern on either side splits it into a
  // fill without a pen and then a stroke without a brush.
  EXPECT_THAT(StrokeAndFill(&pen, solid), ElementsAre("RGBColor RGBColor"));
  EXPECT_THAT(StrokeAndFill(nullptr, solid), ElementsAre("NullPen RGBColor"));
  EXPECT_THAT(StrokeAndFill(&pen, hatch),
              ElementsAre("NullPen PatternSelectID", "RGBColor NullBrush"));
  EXPECT_THAT(StrokeAndFill(&hatchPen, solid),
              ElementsAre("NullPen RGBColor", "PatternSelectID NullBrush"));
  // A back mix unlike the front mix adds a second paint of the hatched fill before the stroke.
  EXPECT_THAT(
      StrokeAndFill(&pen, hatch, MixMode::NoOperation),
      ElementsAre("NullPen PatternSelectID", "NullPen PatternSelectID", "RGBColor NullBrush"));
}

}  // namespace
}  // namespace voxmod::test
