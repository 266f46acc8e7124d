/*
 * Reads the drawing tools that a call in the job file names: each operation looks up its key,
 * gives a default when an optional one is absent, and reports a bad value through the JSON node,
 * which knows its place in the file. The reader owns what must outlast a single call, namely the
 * loaded pictures, the current clip and the brush of the last pen that had one. Pictures and
 * pattern brushes share one loader, which stores every form of a file under its path and bit
 * count.
 */
#include "job/object_reader.h"

#include "drawing/bitmap.h"
#include "job/files.h"
#include "job/picture_file.h"
#include "job/shapes.h"

namespace voxprint {
namespace {

constexpr uint16_t kDefaultBitCount = 24;
// A key for the stored forms and no depth that a job can ask for, as ReadBitCount refuses 0.
constexpr uint16_t kStreamBitCount = 0;
// The module takes a wider pen for a hairline.
constexpr uint32_t kMaxPenWidth = 65530;
// Printers refuse a longer dash style. The module sends the lengths as the core gives them.
constexpr size_t kMaxDashLengths = 20;

constexpr Choice<PenCap> kCaps[] = {
    {"round", PenCap::Round}, {"square", PenCap::Square}, {"flat", PenCap::Flat}};
constexpr Choice<PenJoin> kJoins[] = {
    {"round", PenJoin::Round}, {"bevel", PenJoin::Bevel}, {"miter", PenJoin::Miter}};
constexpr Choice<PenDash> kDashes[] = {{"solid", PenDash::Solid},
                                       {"dash", PenDash::Dash},
                                       {"dot", PenDash::Dot},
                                       {"dashdot", PenDash::DashDot},
                                       {"dashdotdot", PenDash::DashDotDot}};

Color ReadColorOf(JsonNode owner) {
  const std::optional<JsonNode> color = owner.Find("color");
  return color ? ReadColor(*color) : kBlack;
}

uint16_t ReadBitCount(JsonNode owner) {
  const std::optional<JsonNode> node = owner.Find("bits");
  if (!node) return kDefaultBitCount;
  const auto bitCount = node->AsInteger<uint16_t>(kBitCounts.front(), kBitCounts.back());
  // The range alone would let 12 through, which lies between two accepted depths.
  if (std::ranges::count(kBitCounts, bitCount) == 0) node->FailExpecting("1, 4, 8, 16, 24 or 32");
  return bitCount;
}

Brush ReadHatchBrush(JsonNode node) {
  // The origin is only allowed here; ReadBrush applies it, for hatches and patterns alike.
  node.AllowKeys({"hatch", "color", "origin"});
  const int hatch = node.Get("hatch").AsInteger<int>(0, static_cast<int>(Hatch::DiagonalCross));
  return {static_cast<Hatch>(hatch), ReadColorOf(node)};
}

std::vector<uint32_t> ReadDashLengths(JsonNode node) {
  if (node.Count() == 0 || node.Count() > kMaxDashLengths) {
    node.FailExpecting("from 1 to " + std::to_string(kMaxDashLengths) + " lengths");
  }
  std::vector<uint32_t> lengths;
  // Reading as uint16_t limits each length to 0 to 65535, though the list holds uint32_t.
  for (size_t i = 0; i < node.Count(); ++i) lengths.push_back(node.At(i).AsInteger<uint16_t>());
  return lengths;
}

// Replaces `pieces` by what `hole` leaves of them.
void CutOut(std::vector<Rect>& pieces, const Rect& hole) {
  // Going backwards by index lets the loop erase and append: new pieces land behind the places
  // still to visit, and need no visit because they lie outside the hole.
  for (size_t i = pieces.size(); i-- > 0;) {
    const Rect piece = pieces[i];
    const Rect shared = Intersection(piece, hole);
    if (IsEmpty(shared)) continue;
    pieces.erase(pieces.begin() + static_cast<ptrdiff_t>(i));
    // The strips above, left, right and below. A piece 0,0,10,10 with a hole 4,4,6,6 leaves
    // 0,0,10,4, then 0,4,4,6 and 6,4,10,6, then 0,6,10,10. Where the hole reaches an edge, that
    // strip is empty and is dropped.
    for (const Rect& rest : {Rect{piece.left, piece.top, piece.right, shared.top},
                             Rect{piece.left, shared.top, shared.left, shared.bottom},
                             Rect{shared.right, shared.top, piece.right, shared.bottom},
                             Rect{piece.left, shared.bottom, piece.right, piece.bottom}}) {
      if (!IsEmpty(rest)) pieces.push_back(rest);
    }
  }
}

// The rectangles of a region never overlap: the printer's even-odd clip would show a hole there.
std::vector<Rect> WithoutOverlaps(std::span<const Rect> rects) {
  std::vector<Rect> region;
  std::vector<Rect> pieces;
  for (size_t i = 0; i < rects.size(); ++i) {
    if (IsEmpty(rects[i])) continue;
    pieces.assign(1, rects[i]);
    // Cutting by the earlier rectangles as given is enough, since the region already covers them
    // in full. After 0,0,10,10 a second 5,5,15,15 adds only 10,5,15,10 and 5,10,15,15, and a
    // repeated rectangle adds nothing.
    for (const Rect& earlier : rects.first(i)) CutOut(pieces, earlier);
    region.insert(region.end(), pieces.begin(), pieces.end());
  }
  return region;
}

Clip MakeClip(JsonNode node, int32_t id) {
  node.AllowKeys({"rects", "path"});
  const std::optional<JsonNode> pathNode = node.Find("path");
  // Equal means that both keys are there or neither is.
  if (pathNode.has_value() == node.Find("rects").has_value()) {
    node.Fail(R"(a clip has either "rects" or "path")");
  }
  std::vector<Rect> rects;
  if (pathNode) {
    Path path;
    ReadPath(*pathNode, path);
    // A path without records leaves `rects` empty and so ends as the empty rectangle below, like a
    // list with nothing but empty rectangles.
    if (path.Records() != nullptr) return Clip(std::move(path), id);
  } else {
    ReadRects(node.Get("rects"), rects);
    rects = WithoutOverlaps(rects);
  }
  if (rects.size() > 1) return Clip(rects, id);
  return Clip(rects.empty() ? Rect{} : rects.front(), id);
}

Surface MakeSurface(std::vector<uint8_t> file, uint16_t bitCount) {
  if (bitCount == kStreamBitCount) {
    // A damaged JPEG stream would cost the page in the printer.
    const Size size = CheckPicture(file);
    return {size, std::move(file)};
  }
  const DecodedPicture picture(file);
  return {picture.GetSize(), bitCount, std::span<const Color>(picture.Pixels())};
}

}  // namespace

Brush ObjectReader::ReadBrush(JsonNode owner, std::string_view key) {
  const std::optional<JsonNode> node = owner.Find(key);
  if (!node) return Brush(kBlack);
  // Anything but an object is read as a plain colour. An object without "pattern" has to be a
  // hatch.
  if (!node->IsObject()) return Brush(ReadColor(*node));
  Brush brush = node->Find("pattern") ? ReadPatternBrush(*node) : ReadHatchBrush(*node);
  if (const std::optional<JsonNode> origin = node->Find("origin")) {
    brush.SetOrigin(ReadPoint(*origin));
  }
  return brush;
}

Pen ObjectReader::ReadPen(JsonNode call) {
  const std::optional<JsonNode> node = call.Find("pen");
  if (!node) return Pen();
  node->AllowKeys({"color", "brush", "width", "cap", "join", "dash"});
  const uint32_t width = node->IntegerOr("width", 1U, 0, kMaxPenWidth);
  const std::optional<JsonNode> dash = node->Find("dash");

  PenStyle style{};
  style.geometric = width > 1;
  style.cap = node->ChoiceOr("cap", PenCap::Round, kCaps);
  style.join = node->ChoiceOr("join", PenJoin::Round, kJoins);
  if (dash && !dash->IsArray()) style.dash = dash->AsChoice(kDashes);

  Pen pen(ReadColorOf(*node), width, style);
  if (dash && dash->IsArray()) pen.SetDashes(ReadDashLengths(*dash));
  // The test is needed because ReadBrush gives black for a missing key, which would then replace
  // the pen's own colour. The pen gets a pointer, so the brush has to live in the reader and not
  // in this function.
  if (node->Find("brush")) {
    m_PenBrush = ReadBrush(*node);
    pen.SetBrush(&m_PenBrush);
  }
  return pen;
}

Clip* ObjectReader::ReadClip(JsonNode call) {
  const std::optional<JsonNode> node = call.Find("clip");
  if (!node) return nullptr;
  // Compared with the last clip only: clips A, A, B, A get the identifiers 1, 1, 2, 3. A call
  // without a clip leaves the remembered one in place, so A, none, A keeps 1.
  if (!m_Clip || !m_ClipNode || !node->HasSameValue(*m_ClipNode)) {
    m_Clip = MakeClip(*node, ++m_nLastClipId);
    m_ClipNode = node;
  }
  return &*m_Clip;
}

Surface& ObjectReader::ReadPicture(JsonNode call) {
  // "bits" is checked even for a JPEG file, whose stream then makes no use of it.
  return Load(call.Get("file"), ReadBitCount(call), JpegUse::AsStream);
}

Brush ObjectReader::ReadPatternBrush(JsonNode node) {
  node.AllowKeys({"pattern", "bits", "origin"});
  return Brush(Load(node.Get("pattern"), ReadBitCount(node), JpegUse::AsBitmap));
}

Surface& ObjectReader::Load(JsonNode file, uint16_t bitCount, JpegUse jpegUse) {
  const std::filesystem::path path = file.AsPath();
  // Makes an empty entry for a new path. Map entries stay where they are as others are added, so
  // surfaces handed out earlier remain valid while more pictures load.
  Picture& picture = m_Pictures[path];
  // Evaluated anew at each call, because isJpeg is only known once the file has been read. On a
  // new path the first answer may be wrong, but `forms` is still empty and the search misses
  // anyway.
  const auto wantedBitCount = [&] {
    return picture.isJpeg && jpegUse == JpegUse::AsStream ? kStreamBitCount : bitCount;
  };
  if (const auto known = picture.forms.find(wantedBitCount()); known != picture.forms.end()) {
    return known->second;
  }

  std::vector<uint8_t> bytes = file.ReadNamedFile();
  // Has to precede the second wantedBitCount. A JPEG drawn as a picture is then stored under 0,
  // and the same file as a 24-bit pattern is read again and stored under 24.
  picture.isJpeg = IsJpegFile(bytes);
  const uint16_t form = wantedBitCount();
  try {
    return picture.forms.try_emplace(form, MakeSurface(std::move(bytes), form)).first->second;
  } catch (const BadPicture& error) {
    file.Fail(Excerpt(PathToUtf8(path)) + ": " + error.what());
  } catch (const TooManyColors& error) {
    file.Fail(Excerpt(PathToUtf8(path)) + ": " + error.what() + R"(, too many for "bits": )" +
              std::to_string(bitCount));
  }
}

}  // namespace voxprint
