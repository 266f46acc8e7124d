// The costs that the module keeps within limits. scripts/bench holds the limits and makes the
// table.
//
// Pictures are bound by memory, so they are timed, beside a memcpy. The rest is counted in
// instructions, which do not vary with the machine's load.

#include <cstring>
#include <numeric>

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include "bench_job.h"
#include "drawing/path.h"
#include "drawing/pen.h"
#include "job/files.h"
#include "job/job_player.h"
#include "support/allocation_watch.h"
#include "text/text_line.h"

namespace voxprint {
namespace {

constexpr Size kPhotoSize{3000, 4000};
constexpr size_t kRunLength = 80;
constexpr int kCalls = 1000;
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A usual table, in which the font above is not found.
constexpr std::string_view kSubstitutionJob = R"({
  "devmode": {"dmTTOption": 3},
  "substitutions": {
    "Arial": "Arial", "Arimo": "Arial", "Helvetica": "Arial", "Liberation Sans": "Arial",
    "Courier": "Courier", "Courier New": "Courier", "Liberation Mono": "Courier",
    "Liberation Serif": "Times New Roman", "Times New Roman": "Times New Roman",
    "Tinos": "Times New Roman", "Symbol": "Symbol"},
  "pages": [{}]})";

// Runs the benchmark's loop and reports its use of the heap. Under callgrind it also makes one
// dump, which holds the loop alone.
template <class Step>
void Measure(benchmark::State& state, Step step) {
  const test::AllocationWatch watch;
  CALLGRIND_ZERO_STATS;
  for ([[maybe_unused]] auto iteration : state) step();
  CALLGRIND_DUMP_STATS;
  const auto allocations = static_cast<double>(watch.count);
  const auto peakBytes = static_cast<double>(watch.peakBytes);
  state.counters = {{"allocations", allocations}, {"peak", peakBytes}};
}

Surface MakePhoto(Size size) {
  Surface photo(size, 24);
  std::iota(photo.GetBits(), photo.GetBits() + photo.GetBitmapInfoHeader()->biSizeImage, 0);
  return photo;
}

StretchBltRecord Showing(Surface& photo) {
  StretchBltRecord record{};
  record.source = &photo;
  record.sourceArea = {0, 0, photo.GetSize().width, photo.GetSize().height};
  record.destination = {100, 100, 4500, 6000};
  record.rop = kSourceCopy;
  return record;
}

// Short strokes of one pen, as a chart's curve is made of.
class Strokes {
 public:
  Strokes() {
    for (int32_t at = 0; Path & path : m_Paths) {
      path.MoveTo({at, 2 * at}).LineTo({at + 30, 2 * at + 20});
      at += 50;
    }
  }

  void DrawNext(BenchJob& job) {
    m_Record.path = &m_Paths[m_nDrawn++ % std::size(m_Paths)];
    job.Draw(&CApiPDL::EmitStrokePath, m_Record);
  }

 private:
  Path m_Paths[64];
  size_t m_nDrawn = 0;
  Pen m_Pen{kBlack, 3};
  StrokePathRecord m_Record{.surface = nullptr,
                            .clip = nullptr,
                            .path = nullptr,
                            .pen = &m_Pen,
                            .bounds = {0, 0, 4000, 6500},
                            .miterLimit = 10,
                            .mix = MixMode::CopyPen,
                            .backMix = MixMode::CopyPen,
                            .fillFlags = {}};
};

// A line of body text, laid out once.
class TextRun {
 public:
  TextRun(FontLibrary& fonts, size_t length) {
    constexpr std::u16string_view kWords =
        u"The quick brown fox jumps over the lazy dog, 12 times. ";
    std::u16string text;
    while (text.size() < length) text += kWords;
    text.resize(length);
    m_Line.LayOut(fonts.GetFont(fonts.AddFile(ReadFile(kFontFile)), {.points = 10}), text,
                  {100, 200});
  }

  void Draw(BenchJob& job) { job.Draw(&CApiPDL::EmitTextOut, m_Line.MakeRecord(m_Brush)); }

 private:
  TextLine m_Line;
  Brush m_Brush;
};

void Memcpy(benchmark::State& state) {
  Surface from = MakePhoto(kPhotoSize);
  Surface to = MakePhoto(kPhotoSize);
  Measure(state, [&] {
    benchmark::DoNotOptimize(
        std::memcpy(to.GetBits(), from.GetBits(), from.GetBitmapInfoHeader()->biSizeImage));
  });
}

void Image(benchmark::State& state, bool gray, Size size) {
  Surface photo = MakePhoto(size);
  BenchJob job;
  if (gray) job.core.settings.job.colorMode = JobColorMode::Monochrome;
  job.Start();
  job.StartPage();
  Measure(state, [&] { job.Draw(&CApiPDL::EmitStretchBlt, Showing(photo)); });
}

void Stroke(benchmark::State& state) {
  Strokes strokes;
  BenchJob job;
  job.Start();
  job.StartPage();
  strokes.DrawNext(job);
  Measure(state, [&] { strokes.DrawNext(job); });
}

void Text(benchmark::State& state, size_t length, bool substitute) {
  BenchJob job;
  if (substitute) ReadSetup(JsonDocument("the job", kSubstitutionJob).Root(), job.core);
  TextRun run(job.core.fonts, length);
  job.Start();
  job.StartPage();
  run.Draw(job);
  Measure(state, [&] { run.Draw(job); });
}

// A whole job, with text, strokes and a small picture on each page.
void Pages(benchmark::State& state, size_t count) {
  constexpr int kLinesPerPage = 20;
  BenchJob job(count);
  TextRun run(job.core.fonts, kRunLength);
  Strokes strokes;
  Surface logo = MakePhoto({32, 32});
  Measure(state, [&] {
    job.Start();
    for (size_t page = 0; page < count; ++page) {
      job.StartPage();
      for (int line = 0; line < kLinesPerPage; ++line) run.Draw(job);
      for (int line = 0; line < kLinesPerPage; ++line) strokes.DrawNext(job);
      job.Draw(&CApiPDL::EmitStretchBlt, Showing(logo));
      job.EndPage();
    }
    job.End();
  });
}

BENCHMARK(Memcpy);
BENCHMARK_CAPTURE(Image, colour, false, kPhotoSize);
BENCHMARK_CAPTURE(Image, gray, true, kPhotoSize);
BENCHMARK_CAPTURE(Image, tall, false, Size{kPhotoSize.width, 4 * kPhotoSize.height})->Iterations(1);

// With its iterations given, a benchmark runs once, and so makes one dump.
BENCHMARK(Stroke)->Iterations(kCalls);
BENCHMARK_CAPTURE(Text, 80, kRunLength, false)->Iterations(kCalls);
BENCHMARK_CAPTURE(Text, 4000, 4000, false)->Iterations(kCalls);
BENCHMARK_CAPTURE(Text, table, kRunLength, true)->Iterations(kCalls);
BENCHMARK_CAPTURE(Pages, 100, 100)->Iterations(1);
BENCHMARK_CAPTURE(Pages, 1000, 1000)->Iterations(1);

}  // namespace
}  // namespace voxprint
