// Drawing calls with any geometry, clips, pens, brushes, bitmaps and JPEG data.
#include "fuzz_job.h"
#include "objects.h"

namespace voxmod::test {
namespace {

// Each function makes one call. The fields of a record are read from the input in their order.

void Line(CApiPDL& pdl, Input& input, Objects& make) {
  // Usually 0 to 4 points, but one time in 16 a multiple of 8 up to 2040, for lines that are long.
  const std::vector<Point> points = make.Points(input.Rarely() ? 8 * input.Byte() : input.Below(5));
  const LineRecord record = {make.AnyClip(), make.AnyBrush(), static_cast<uint32_t>(points.size()),
                             points.data(), make.AnyMix()};
  pdl.EmitLineTo(0, input.RarelyNull(&record));
}

void FillRects(CApiPDL& pdl, Input& input, Objects& make) {
  const std::vector<Rect> rects = make.Rects(input.Below(4));
  const FillRectRecord record = {make.AnyBrush(), make.AnyClip(), rects.data(),
                                 static_cast<uint32_t>(rects.size())};
  pdl.EmitFillRect(0, input.RarelyNull(&record));
}

void PatBlt(CApiPDL& pdl, Input& input, Objects& make) {
  const PatBltRecord record = {make.AnyClip(), make.AnyBrush(), input.AnyRect(), make.AnyMix()};
  pdl.EmitPatBlt(0, input.RarelyNull(&record));
}

void ScanLines(CApiPDL& pdl, Input& input, Objects& make) {
  const ScanLinesRecord record = {make.AnyBrush(), make.AnyClip(), make.AnyPath(), make.AnyMix(),
                                  FillFlags{input.Flag()}};
  pdl.EmitScanLines(0, input.RarelyNull(&record));
}

void Fill(CApiPDL& pdl, Input& input, Objects& make) {
  const FillPathRecord record = {nullptr,        make.AnyBrush(),        make.AnyClip(),
                                 make.AnyPath(), input.AnyRect(),        make.AnyMix(),
                                 make.AnyMix(),  FillFlags{input.Flag()}};
  pdl.EmitFillPath(0, input.RarelyNull(&record));
}

void Stroke(CApiPDL& pdl, Input& input, Objects& make) {
  const StrokePathRecord record = {nullptr,       make.AnyClip(),  make.AnyPath(),
                                   make.AnyPen(), input.AnyRect(), input.Real(10),
                                   make.AnyMix(), make.AnyMix(),   FillFlags{input.Flag()}};
  // Strokes that are alike are merged.
  for (size_t count = input.Below(4) == 3 ? 3 : 1; count > 0; --count) {
    // RarelyNull is asked again for each repeat, so a null record can also fall between strokes
    // that are alike.
    pdl.EmitStrokePath(0, input.RarelyNull(&record));
  }
}

void StrokeAndFill(CApiPDL& pdl, Input& input, Objects& make) {
  const PathDrawRecord record = {
      nullptr,         make.AnyBrush(), make.AnyClip(), make.AnyPath(), make.AnyPen(),
      input.AnyRect(), input.Real(10),  make.AnyMix(),  make.AnyMix(),  FillFlags{input.Flag()}};
  pdl.EmitStrokeAndFillPath(0, input.RarelyNull(&record));
}

// All of the surface, a part near its corner, or any area.
Area SourceArea(CApiSurface* source, Input& input) {
  // The null test comes first because the lines below read the source's header. It also spares the
  // byte that Below would take.
  if (source == nullptr || input.Below(4) == 3) return input.AnyArea();
  const BitmapInfoHeader& header = *source->GetBitmapInfoHeader();
  // The corner runs from -2 to 9 while the size stays whole, so the area can overhang the surface:
  // with corner 5 and width 100 it covers columns 5 to 104.
  const int32_t corner = input.Flag() ? static_cast<int32_t>(input.Below(12)) - 2 : 0;
  return {corner, corner, header.biWidth, header.biHeight};
}

Area Destination(const Area& source, Input& input) {
  Area area = input.AnyArea();
  // Without the flag the destination has the source's size, which makes a copy without scaling.
  if (!input.Flag()) area = {area.x, area.y, source.width, source.height};
  // Division shrinks the place and the size alike: {80, 40, 300, 150} becomes {10, 5, 100, 50}.
  if (input.Below(4) == 3) area = {area.x / 8, area.y / 8, area.width / 3, area.height / 3};
  // The complement turns 100 into -101, for a mirrored picture. Unlike a minus sign it cannot
  // overflow, even for the least int32_t.
  if (input.Rarely()) area.width = ~area.width;
  if (input.Rarely()) area.height = ~area.height;
  return area;
}

void BitBlt(CApiPDL& pdl, Input& input, Objects& make) {
  CApiSurface* source = make.AnySurface();
  // Chosen ahead of the record, because the destination may take its size from it. The record
  // itself keeps only the corner of this area.
  const Area area = SourceArea(source, input);
  const BltRecord record = {
      source,           make.AnyBrush(), make.AnyClip(), Destination(area, input),
      {area.x, area.y}, make.AnyRop(),   make.AnyRop(),  BltFlags{input.Flag()}};
  pdl.EmitBitBlt(0, input.RarelyNull(&record));
}

void StretchBlt(CApiPDL& pdl, Input& input, Objects& make) {
  CApiSurface* source = make.AnySurface();
  const Area area = SourceArea(source, input);
  const StretchBltRecord record = {
      source,        make.AnyBrush(),       make.AnyClip(), area, Destination(area, input),
      make.AnyRop(), BltFlags{input.Flag()}};
  pdl.EmitStretchBlt(0, input.RarelyNull(&record));
}

void PassThrough(CApiPDL& pdl, Input& input, Objects&) {
  const std::vector<uint8_t> data = input.Bytes(input.Below(6));
  PassThroughRecord record{};
  record.countFirst = input.Flag();
  // The length comes from the vector and not from the count asked for, since Bytes returns fewer
  // bytes when the input runs out.
  record.length = data.size();
  record.data = data.data();
  pdl.EmitPassThrough(0, &record);
}

void ChangeCircumstances(FuzzJob& job, Input& input) {
  job.renderHelper.SetMaskFills(input.Flag());
  job.renderHelper.SetCutPictures(input.Flag());
  job.renderHelper.fails = input.Rarely();
  job.core.renderHelper = input.Rarely() ? nullptr : &job.renderHelper;
  // Comes after the helper is exchanged, so that the refresh already meets the new pointer, which
  // may be null.
  job.pdl->RefreshCoreObject();
  if (input.Rarely()) job.pdl->SetNoBltShortcut();
  if (input.Rarely()) {
    const Point levels = input.AnyPoint();
    job.pdl->SetBrightContrast(levels.x, levels.y);
  }
  if (input.Rarely()) job.TurnPage(input);
}

// Plays one input as one job: the printer is chosen before Start makes the module's object, then
// each pass makes one draw until the bytes are used up. The loop ends because every pass takes at
// least the byte of its first Below. A call that is cut short by the end of the input is completed
// with zeros.
void Run(Input input) {
  FuzzJob job;
  job.ChoosePrinter(input);
  job.Start();
  while (!input.IsEmpty()) {
    if (input.Below(4) == 3) ChangeCircumstances(job, input);
    // The temper holds for the whole of the next call, so several numbers of one record can be
    // extreme together.
    input.ChooseTemper();
    // Made anew for each pass, and alive until the draw that borrows its objects has returned.
    Objects objects(input);
    const auto draw =
        input.OneOf({Line, FillRects, PatBlt, ScanLines, Fill, Stroke, Stroke, StrokeAndFill,
                     BitBlt, BitBlt, StretchBlt, StretchBlt, StretchBlt, PassThrough});
    // The list above sets the odds by repetition: StretchBlt holds three of its 14 places, Line
    // only one.
    draw(*job.pdl, input, objects);
  }
  job.Finish();
}

}  // namespace
}  // namespace voxmod::test

// Returning at all means that the job was accepted, for Finish aborts the process otherwise.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  voxmod::test::Run({data, size});
  return 0;
}
