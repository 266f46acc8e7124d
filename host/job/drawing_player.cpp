/*
 * Turns one drawing call of the job into a record and hands it to the module. Play looks up the
 * method for the call's "op"; that method refuses unknown keys, reads the values and emits last,
 * so that a bad value throws before the module is called. The records hold bare pointers to local
 * brushes and pens and to the member path, points and rectangles, which must stay unchanged until
 * the Emit method returns. Two switches of the shared helper, for mask fills and cut pictures,
 * must be set before the call that depends on them.
 */
#include "job/drawing_player.h"

#include <cmath>

#include "job/shapes.h"

namespace voxprint {
namespace {

// The module does not look at the context of a call.
constexpr uint32_t kContext = 0;

constexpr std::string_view kCallKeys[] = {"op", "clip"};
// The two transfers pass this with an empty list of their own, so "op" and "clip" stand here
// again.
constexpr std::string_view kBltKeys[] = {"op",   "clip", "file",  "dst",         "src",
                                         "bits", "rop",  "brush", "transparent", "cut"};
constexpr Choice<bool> kNonZeroRules[] = {{"nonzero", true}, {"evenodd", false}};

constexpr double kDefaultMiterLimit = 10;

// A picture that the module cuts loses or gains up to half a source pixel at each cut edge, which
// begins to show beyond this enlargement.
constexpr int32_t kMaxCutEnlargement = 4;

MixMode ReadMix(JsonNode call, std::string_view key = "mix") {
  const auto code = [](MixMode mix) { return static_cast<uint32_t>(mix); };
  return MixMode{
      call.IntegerOr(key, code(MixMode::CopyPen), code(MixMode::Black), code(MixMode::White))};
}

FillFlags ReadFillFlags(JsonNode call) {
  return {call.ChoiceOr("rule", true, kNonZeroRules)};
}

float ReadMiterLimit(JsonNode call) {
  return static_cast<float>(call.NumberOr("miterLimit", kDefaultMiterLimit, 0, UINT16_MAX));
}

RasterOp ReadRop(JsonNode call) {
  return RasterOp::FromRop3(call.IntegerOr("rop", kSourceCopy.Rop3()));
}

BltFlags ReadBltFlags(JsonNode call) {
  return {call.BoolOr("transparent", false)};
}

// What a stroke may touch, up to the tips of its mitres.
Rect StrokeBounds(const Path& path, Pen& pen, float miterLimit) {
  // A mitre's tip lies up to half the limit, in pen widths, from its corner. With a limit of 10
  // and a pen 3 wide that is 5 widths, so the bounds grow by 15 on each side. Other joins, and
  // limits below 2, get one whole width, which also covers a square end, whose corners lie about
  // 0.71 widths from the path's end.
  PenStyle style{};
  pen.GetStyle(&style);
  const double widths = style.join == PenJoin::Miter ? std::max(miterLimit / 2.0, 1.0) : 1.0;
  // The cap comes before the cast, as a double too large for int32_t must not be converted: a
  // limit of 65535 gives 32767.5 widths, which for a pen 70000 wide is over two thousand million.
  const auto reach =
      static_cast<int32_t>(std::min<double>(std::ceil(widths * pen.GetWidth()), kMaxCoordinate));
  const Rect bounds = path.Bounds();
  return {bounds.left - reach, bounds.top - reach, bounds.right + reach, bounds.bottom + reach};
}

// The upper half of an operation's truth table is for a set bit of the brush.
bool UsesBrush(RasterOp rop) {
  // The brush matters only if the two halves differ: 0xCC has 12 and 12 and ignores it, while 0xF0
  // has 15 and 0 and gives the brush itself.
  return rop.Rop3() / 16 != rop.Rop3() % 16;
}

// The record goes without a brush only when the call has a picture, names no brush and has an
// operation that ignores it.
bool NeedsBrush(JsonNode call, RasterOp rop) {
  return call.Find("brush") || !call.Find("file") || UsesBrush(rop);
}

// A source that reaches beyond its picture is left to the printer's clip: only the module knows
// what remains of it, so its answer could not be told from a failure.
bool MayCut(JsonNode call, Size picture, const Area& source, const Area& destination) {
  // A source 10 wide may be cut for a destination up to 40 wide; at 41 it is left to the printer's
  // clip.
  const bool cutsCleanly = destination.width <= kMaxCutEnlargement * source.width &&
                           destination.height <= kMaxCutEnlargement * source.height;
  const Rect part = CoveredRect(source);
  // The call's own "cut" replaces the enlargement rule but not the second condition: the source
  // must still lie wholly inside the picture.
  return call.BoolOr("cut", cutsCleanly) &&
         Intersection(part, {0, 0, picture.width, picture.height}) == part;
}

// The module also answers a transfer with a failure when its clip rectangle hides all of it.
uint32_t ExcuseHidden(uint32_t result, const Area& destination, Clip* clip) {
  // Where GetRectangle gives null, the result stands as it is. Where the destination is hidden,
  // whatever the module answered counts as done.
  const Rect* rect = clip != nullptr ? clip->GetRectangle() : nullptr;
  const bool hidden = rect != nullptr && IsEmpty(Intersection(*rect, CoveredRect(destination)));
  return hidden ? kEmitDone : result;
}

}  // namespace

void DrawingPlayer::Play(JsonNode call) {
  using Operation = uint32_t (DrawingPlayer::*)(JsonNode);
  static constexpr Choice<Operation> kOperations[] = {
      {"fillRect", &DrawingPlayer::PlayFillRect},
      {"patBlt", &DrawingPlayer::PlayPatBlt},
      {"scanLines", &DrawingPlayer::PlayScanLines},
      {"line", &DrawingPlayer::PlayLine},
      {"fill", &DrawingPlayer::PlayFill},
      {"stroke", &DrawingPlayer::PlayStroke},
      {"strokeFill", &DrawingPlayer::PlayStrokeFill},
      {"stretchBlt", &DrawingPlayer::PlayStretchBlt},
      {"bitBlt", &DrawingPlayer::PlayBitBlt},
      {"text", &DrawingPlayer::PlayText},
      {"passThrough", &DrawingPlayer::PlayPassThrough},
  };
  const Operation operation = call.Get("op").AsChoice(kOperations);
  // The one place where a result is judged, so a method that excuses a failure must do so before
  // it returns. Fail adds the place of this call in the job file.
  if ((this->*operation)(call) != kEmitDone) call.Fail("the module could not draw this");
}

uint32_t DrawingPlayer::PlayFillRect(JsonNode call) {
  call.AllowKeys({"rects", "brush"}, kCallKeys);
  ReadRects(call.Get("rects"), m_Rects);
  Brush brush = m_Objects.ReadBrush(call);
  const FillRectRecord record{&brush, m_Objects.ReadClip(call), m_Rects.data(),
                              static_cast<uint32_t>(m_Rects.size())};
  return m_Pdl.EmitFillRect(kContext, &record);
}

uint32_t DrawingPlayer::PlayPatBlt(JsonNode call) {
  call.AllowKeys({"rect", "brush", "mix"}, kCallKeys);
  const Rect rect = ReadRect(call.Get("rect"));
  Brush brush = m_Objects.ReadBrush(call);
  Clip* clip = m_Objects.ReadClip(call);
  // The clip has to know the rectangle before the module gets the record.
  if (clip != nullptr) clip->SetPaintedRect(rect);
  const PatBltRecord record{clip, &brush, rect, ReadMix(call)};
  return m_Pdl.EmitPatBlt(kContext, &record);
}

uint32_t DrawingPlayer::PlayScanLines(JsonNode call) {
  call.AllowKeys({"rects", "brush", "mix"}, kCallKeys);
  ReadRects(call.Get("rects"), m_Rects);
  // Box adds to the path, so without this the shapes of an earlier call would be painted again.
  m_Path.Clear();
  for (const Rect& rect : m_Rects) m_Path.Box(rect);
  Brush brush = m_Objects.ReadBrush(call);
  // Even-odd would leave a hole where two rectangles overlap, since that area is enclosed twice;
  // the nonzero rule fills it when the boxes run the same way round.
  const ScanLinesRecord record{&brush, m_Objects.ReadClip(call), &m_Path, ReadMix(call),
                               FillFlags{.nonZeroWinding = true}};
  return m_Pdl.EmitScanLines(kContext, &record);
}

uint32_t DrawingPlayer::PlayLine(JsonNode call) {
  call.AllowKeys({"points", "brush", "mix"}, kCallKeys);
  ReadPolyline(call.Get("points"), m_Points);
  Brush brush = m_Objects.ReadBrush(call);
  const LineRecord record{m_Objects.ReadClip(call), &brush, static_cast<uint32_t>(m_Points.size()),
                          m_Points.data(), ReadMix(call)};
  return m_Pdl.EmitLineTo(kContext, &record);
}

uint32_t DrawingPlayer::PlayFill(JsonNode call) {
  call.AllowKeys({"path", "brush", "rule", "mix", "backMix", "mask"}, kCallKeys);
  ReadPath(call.Get("path"), m_Path);
  Brush brush = m_Objects.ReadBrush(call);
  const FillPathRecord record{.surface = nullptr,
                              .brush = &brush,
                              .clip = m_Objects.ReadClip(call),
                              .path = &m_Path,
                              .bounds = Intersection(m_Path.Bounds(), kLargestPage),
                              .mix = ReadMix(call),
                              .backMix = ReadMix(call, "backMix"),
                              .fillFlags = ReadFillFlags(call)};
  // A path that lies wholly off the largest page has empty bounds after the intersection above,
  // and then no mask is asked for.
  m_Helper.SetMaskFills(call.BoolOr("mask", false) && !IsEmpty(record.bounds));
  const uint32_t result = m_Pdl.EmitFillPath(kContext, &record);
  // The other operations do not touch this switch, so left on it would reach beyond this fill.
  m_Helper.SetMaskFills(false);
  return result;
}

uint32_t DrawingPlayer::PlayStroke(JsonNode call) {
  call.AllowKeys({"path", "pen", "mix", "miterLimit"}, kCallKeys);
  ReadPath(call.Get("path"), m_Path);
  Pen pen = m_Objects.ReadPen(call);
  // Read once for two uses: the bounds and the record must agree on the limit, or the tips of
  // mitres could stick out of the bounds.
  const float miterLimit = ReadMiterLimit(call);
  const StrokePathRecord record{.surface = nullptr,
                                .clip = m_Objects.ReadClip(call),
                                .path = &m_Path,
                                .pen = &pen,
                                .bounds = StrokeBounds(m_Path, pen, miterLimit),
                                .miterLimit = miterLimit,
                                .mix = ReadMix(call),
                                .backMix = MixMode::CopyPen,
                                .fillFlags = {.nonZeroWinding = true}};
  return m_Pdl.EmitStrokePath(kContext, &record);
}

uint32_t DrawingPlayer::PlayStrokeFill(JsonNode call) {
  call.AllowKeys({"path", "brush", "rule", "mix", "backMix", "pen", "miterLimit"}, kCallKeys);
  ReadPath(call.Get("path"), m_Path);
  Brush brush = m_Objects.ReadBrush(call);
  Pen pen = m_Objects.ReadPen(call);
  const float miterLimit = ReadMiterLimit(call);
  // The bounds of the stroke serve for the fill as well, as they are those of the path grown on
  // every side.
  const PathDrawRecord record{.surface = nullptr,
                              .brush = &brush,
                              .clip = m_Objects.ReadClip(call),
                              .path = &m_Path,
                              .pen = &pen,
                              .bounds = StrokeBounds(m_Path, pen, miterLimit),
                              .miterLimit = miterLimit,
                              .mix = ReadMix(call),
                              .backMix = ReadMix(call, "backMix"),
                              .fillFlags = ReadFillFlags(call)};
  return m_Pdl.EmitStrokeAndFillPath(kContext, &record);
}

uint32_t DrawingPlayer::PlayStretchBlt(JsonNode call) {
  call.AllowKeys({}, kBltKeys);
  Surface& picture = m_Objects.ReadPicture(call);
  const Size size = picture.GetSize();
  const std::optional<JsonNode> part = call.Find("src");
  const RasterOp rop = ReadRop(call);
  // Read even when the record then gets null, so that a pointer to it can stay valid until the
  // module returns.
  Brush brush = m_Objects.ReadBrush(call);
  Clip* clip = m_Objects.ReadClip(call);
  const StretchBltRecord record{
      .source = &picture,
      .brush = NeedsBrush(call, rop) ? &brush : nullptr,
      .clip = clip,
      .sourceArea = part ? ReadArea(*part) : Area{0, 0, size.width, size.height},
      .destination = ReadArea(call.Get("dst")),
      .rop = rop,
      .flags = ReadBltFlags(call)};
  // Not reset afterwards, unlike the mask switch, because both transfers set it anew before they
  // emit.
  m_Helper.SetCutPictures(MayCut(call, size, record.sourceArea, record.destination));
  return ExcuseHidden(m_Pdl.EmitStretchBlt(kContext, &record), record.destination, clip);
}

uint32_t DrawingPlayer::PlayBitBlt(JsonNode call) {
  call.AllowKeys({}, kBltKeys);
  Surface* picture = call.Find("file") ? &m_Objects.ReadPicture(call) : nullptr;
  // Only a corner here, not an area as in PlayStretchBlt: this transfer does not scale, so the
  // size is that of the destination.
  const std::optional<JsonNode> corner = call.Find("src");
  const RasterOp rop = ReadRop(call);
  Brush brush = m_Objects.ReadBrush(call);
  Clip* clip = m_Objects.ReadClip(call);
  const BltRecord record{.source = picture,
                         .brush = NeedsBrush(call, rop) ? &brush : nullptr,
                         .clip = clip,
                         .destination = ReadArea(call.Get("dst")),
                         .sourcePoint = corner ? ReadPoint(*corner) : Point{},
                         .rop = rop,
                         .backRop = rop,
                         .flags = ReadBltFlags(call)};
  // The area that MayCut compares with the picture. A corner at 5, 5 and a destination of 20 by 10
  // cover the source up to 25, 15, so a picture 24 wide is not cut.
  const Area source{record.sourcePoint.x, record.sourcePoint.y, record.destination.width,
                    record.destination.height};
  // Without a picture the size is 0 by 0, and a source that is not empty then reaches beyond it,
  // so cutting is off.
  m_Helper.SetCutPictures(
      MayCut(call, picture != nullptr ? picture->GetSize() : Size{}, source, record.destination));
  return ExcuseHidden(m_Pdl.EmitBitBlt(kContext, &record), record.destination, clip);
}

uint32_t DrawingPlayer::PlayText(JsonNode call) {
  call.AllowKeys({"font", "resident", "size", "at", "text", "brush", "advances", "angle", "bold",
                  "italic", "background"},
                 kCallKeys);
  TextLine& line = m_Text.ReadLine(call);
  Brush brush = m_Objects.ReadBrush(call);
  Brush background = m_Objects.ReadBrush(call, "background");
  // ReadBrush returns a brush even where the call has no "background", so the key itself decides
  // whether the record gets one.
  const TextOutRecord record = line.MakeRecord(brush, m_Objects.ReadClip(call),
                                               call.Find("background") ? &background : nullptr);
  return m_Pdl.EmitTextOut(kContext, &record);
}

uint32_t DrawingPlayer::PlayPassThrough(JsonNode call) {
  call.AllowKeys({"hex"}, kCallKeys);
  // Every call may have a clip, but this record has no place for one.
  m_Objects.ReadClip(call);
  // Named rather than passed on as a temporary, since the record only points to the bytes.
  const std::vector<uint8_t> bytes = call.Get("hex").AsHexBytes();
  const PassThroughRecord record{
      .countFirst = false, .length = static_cast<uint32_t>(bytes.size()), .data = bytes.data()};
  return m_Pdl.EmitPassThrough(kContext, &record);
}

}  // namespace voxprint
