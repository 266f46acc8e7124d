/*
 * Plays drawing calls written as JSON and checks the operators and pictures that reach the printer
 * stream. The fixture puts three small pictures into a scratch folder and parses each call as a
 * job file in that folder, so that calls can name the pictures. Play returns what the call added
 * to the stream, which lets a test compare one call with the next. The last test plays calls with
 * mistakes and checks the message of each error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include "drawing/compression.h"
#include "job/drawing_player.h"
#include "support/allocation_watch.h"
#include "support/hex.h"
#include "support/real_system.h"
#include "support/test_job.h"

namespace voxprint::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::ThrowsMessage;
using voxmod::test::Hex;
using voxmod::test::Stream;

// Three pixels: red, transparent black and half-transparent blue. The data are stored, not
// deflated.
const std::string kPng =
    Hex("89504E470D0A1A0A0000000D49484452000000030000000108060000001BE014B4000000184944415478"
        "01010D00F2FF00FF0000FF000000000000FF801776037E2BD9E6FA0000000049454E44AE426082");
// Blue and green above red and white.
const std::string kBmp =
    Hex("424D 46000000 00000000 36000000 28000000 02000000 02000000 0100 1800 00000000 10000000"
        "00000000 00000000 00000000 00000000 0000FF FFFFFF 0000 FF0000 00FF00 0000");

// The squares wrap modulo 256, so i = 17 gives 289 - 256 = 33. The levels depend on nothing else,
// because tests call this again and expect the stream that the fixture wrote.
std::string MakeJpeg() {
  std::vector<uint8_t> rows(32 * 16 * 3);
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<uint8_t>(i * i);
  const std::vector<uint8_t> stream = EncodeJpeg(32, 16, rows.data());
  return {stream.begin(), stream.end()};
}

// The members are built in the order of their declaration. The player is given the job and the
// fonts, so it comes last and is destroyed first.
class DrawingCalls : public ::testing::Test {
 protected:
  DrawingCalls() {
    Write("a.png", kPng);
    Write("a.bmp", kBmp);
    Write("a.jpg", MakeJpeg());
  }

  void Write(const char* name, const std::string& bytes) {
    std::ofstream(folder.Path() / name, std::ios::binary) << bytes;
  }

  JsonNode Parse(std::string_view text) {
    // The document stays in the deque, since the node returned is used after this call. Adding to
    // the end of a deque does not move the elements it has, so nodes from earlier calls stay
    // usable too.
    return documents.emplace_back(folder.Path() / "job.json", text).Root();
  }

  Stream Play(std::string_view call) {
    // The page is started by the first call, recognised by the empty list of documents. This has
    // to be tested before Parse adds one, and a test that calls Parse before its first Play would
    // get no page.
    if (documents.empty()) job.StartPage();
    player.Play(Parse(call));
    return job.Take();
  }

  voxmod::test::ScratchDirectory folder;
  std::deque<JsonDocument> documents;
  voxmod::test::TestJob job{ColorMode::Color};
  FontLibrary fonts;
  DrawingPlayer player{job.pdl, job.renderHelper, {fonts, 600}};
};

TEST_F(DrawingCalls, ReachThePrinterWithTheirKeys) {
  // Some values change on the way. Mix 7 combines pen and target by exclusive or, which is ROP3
  // 90. A dst of 5, 6, 10, 20 is a position and a size, so its box ends at 15, 26, while a rect
  // gives edges. The pie points are moved onto the circle of radius 50 around 50, 50: 50 + 35.4 is
  // 85 and 50 - 35.4 is 15.
  const std::pair<const char*, std::vector<std::string>> kCases[] = {
      {R"({"op": "fillRect", "rects": [[1, 2, 3, 4], [5, 6, 7, 8]], "brush": "#1f4E79"})",
       {"SetBrushSource RGBColor=[31,78,121]", "Rectangle BoundingBox=(5,6,7,8)"}},
      {R"({"op": "scanLines", "rects": [[1, 2, 3, 4]], "mix": 7})",
       {"SetROP ROP3=90", "Rectangle BoundingBox=(1,2,3,4)"}},
      {R"({"op": "patBlt", "rect": [10, 10, 30, 30], "clip": {"rects": [[20, 0, 99, 99]]}})",
       {"Rectangle BoundingBox=(20,10,30,30)"}},
      {R"({"op": "line", "points": [4, 5, 60, 70], "brush": "#ff0000"})",
       {"SetPenSource RGBColor=[255,0,0]", "SetCursor Point=(4,5)"}},
      {R"({"op": "fill", "path": [["ellipse", 1, 2, 30, 40]], "rule": "evenodd"})",
       {"SetFillMode FillMode=1", "EllipsePath BoundingBox=(1,2,30,40)"}},
      {R"({"op": "stroke", "path": [["M", 0, 0], ["L", 9, 9]], "miterLimit": 4.5,
           "pen": {"width": 8, "cap": "square", "join": "bevel", "dash": [30, 10]}})",
       {"SetPenWidth PenWidth=8", "SetLineCap LineCapStyle=2", "SetLineJoin LineJoinStyle=2",
        "SetMiterLimit MiterLength=4", "PaintPath"}},
      {R"({"op": "strokeFill", "path": [["pie", 0, 0, 100, 100, 100, 0, 0, 100]]})",
       {"SetPenWidth PenWidth=1", "SetBrushSource RGBColor=[0,0,0]",
        "PiePath BoundingBox=(0,0,100,100) StartPoint=(85,15) EndPoint=(15,85)"}},
      {R"({"op": "bitBlt", "dst": [5, 6, 10, 20], "rop": 90, "brush": "#00ff00"})",
       {"SetBrushSource RGBColor=[0,255,0]", "Rectangle BoundingBox=(5,6,15,26)"}},
      // Printers take up to 20 lengths.
      {R"({"op": "stroke", "path": [["M", 0, 0], ["L", 9, 9]],
           "pen": {"dash": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20]}})",
       {"SetLineDash LineDashStyle=[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20] "
        "DashOffset=0"}},
  };
  for (const auto& [call, operators] : kCases) {
    // Other operators may stand between the expected ones, and their order is not checked.
    EXPECT_THAT(Play(call).Texts(), IsSupersetOf(operators)) << call;
  }
}

TEST_F(DrawingCalls, SendARepeatedRegionOnceAndWithoutOverlaps) {
  const char* call =
      R"({"op": "fillRect", "rects": [], "clip": {"rects": [[0, 0, 20, 20], [10, 10, 30, 20]]}})";
  // The second rectangle shares the square from 10 to 20 with the first and is sent without it,
  // starting at 20.
  EXPECT_THAT(Play(call).Texts("RectanglePath"),
              ElementsAre("RectanglePath BoundingBox=(0,0,20,20)",
                          "RectanglePath BoundingBox=(20,10,30,20)"));
  // The clip is still set from the call before, so it must not be sent again. A different clip
  // must replace it exactly once.
  EXPECT_EQ(Play(call).Count("SetClipReplace"), 0U);
  EXPECT_EQ(Play(R"({"op": "fillRect", "rects": [], "clip": {"path": [["ellipse", 0, 0, 9, 9]]}})")
                .Count("SetClipReplace"),
            1U);
}

TEST_F(DrawingCalls, ShowPicturesAsTheyLookOnWhitePaper) {
  // Paper shows through where the picture is transparent. The clear black pixel becomes white, and
  // the half-transparent blue one gets 127 in red and green.
  EXPECT_THAT(Play(R"({"op": "bitBlt", "file": "a.png", "dst": [0, 0, 3, 1]})").images.at(0).rows,
              ElementsAre(ElementsAre(255, 0, 0, 255, 255, 255, 127, 127, 255)));
  EXPECT_THAT(
      Play(R"({"op": "stretchBlt", "file": "a.bmp", "dst": [0, 0, 9, 9]})").images.at(0).rows,
      ElementsAre(ElementsAre(0, 0, 255, 0, 255, 0), ElementsAre(255, 0, 0, 255, 255, 255)));
  // The stream must arrive byte for byte, neither decoded nor compressed again.
  const Stream jpeg = Play(R"({"op": "stretchBlt", "file": "a.jpg", "dst": [0, 0, 9, 9]})");
  EXPECT_EQ(std::string(jpeg.images.at(0).jpeg.begin(), jpeg.images.at(0).jpeg.end()), MakeJpeg());
  // A brush cannot hold a stream.
  EXPECT_EQ(Play(R"({"op": "patBlt", "rect": [0, 0, 9, 9], "brush": {"pattern": "a.jpg"}})")
                .patterns.at(0)
                .rows.size(),
            16U);
}

TEST_F(DrawingCalls, ReadAPictureOnlyOnce) {
  const char* call = R"({"op": "stretchBlt", "file": "a.png", "dst": [0, 0, 9, 9], "bits": 4})";
  const Stream first = Play(call);
  // With the file gone, the second call can succeed only from what the first one kept. It is
  // parsed into a new document, so the picture must be found again by more than its node.
  std::filesystem::remove(folder.Path() / "a.png");
  EXPECT_EQ(Play(call).images.at(0).rows, first.images.at(0).rows);
}

TEST_F(DrawingCalls, DoNotFailForAPictureThatItsClipHides) {
  EXPECT_THAT(Play(R"({"op": "bitBlt", "file": "a.bmp", "dst": [0, 0, 2, 2],
                       "clip": {"rects": [[50, 50, 60, 60]]}})")
                  .images,
              ElementsAre());
  // The clip meets the destination, but not the part of it that the picture reaches.
  EXPECT_NO_THROW(Play(R"({"op": "bitBlt", "file": "a.bmp", "dst": [0, 0, 55, 55],
                           "clip": {"rects": [[50, 50, 60, 60]]}})"));
}

TEST_F(DrawingCalls, AllocateNothingForAStroke) {
  const char* text = R"({"op": "stroke", "path": [["M", 0, 0], ["L", 9, 9]], "pen": {"width": 2}})";
  // The first round starts the page and lets the player set up whatever it keeps for later calls.
  Play(text);
  const JsonNode call = Parse(text);
  // Room for the output is reserved up front, as a growing stream would count as an allocation.
  // The player is then called directly, because the fixture's Play also parses and takes the
  // stream.
  job.core.written.reserve(job.core.written.size() + 1000);
  const voxmod::test::AllocationWatch watch;
  player.Play(call);
  EXPECT_EQ(watch.count, 0U);
}

TEST_F(DrawingCalls, ThatAreWrongNameThePlaceAndTheReason) {
  std::string changed = kPng;
  // The picture data begin at byte 41, after 8 bytes of signature, 25 of the header chunk and 8 of
  // length and type. Byte 50 is therefore stored data, and the change shows up only in the
  // checksums.
  changed[50] ^= 1;
  Write("changed.png", changed);
  Write("short.png", kPng.substr(0, 55));
  // The header takes 54 bytes and each row 8, so 62 bytes end after the first of two rows.
  Write("short.bmp", kBmp.substr(0, 62));
  Write("short.jpg", MakeJpeg().substr(0, MakeJpeg().size() - 100));
  Write("empty.png", "");
  std::string table = MakeJpeg();
  // The 5 bytes skipped are the marker, the length and the table number. The next 16 count the
  // codes of each length, and 16 times 254 is far more than a table can hold.
  table.replace(table.find("\xFF\xC4") + 5, 16, 16, '\xFE');
  Write("table.jpg", table);

  const struct {
    std::string keys;
    const char* place;
    const char* reason;
  } kCases[] = {
      {R"("op": "circle")", "op", "one of fillRect, patBlt,"},
      {R"("op": "fill")", "job.json", R"("path" is missing)"},
      {R"("op": "fill", "path": [], "pen": {})", "pen", "unknown key"},
      {R"("op": "fill", "path": [], "mix": 17)", "mix", "from 1 to 16, found 17"},
      {R"("op": "fill", "path": [["L", 1, 2]])", "path[0]", R"(needs an "M" step)"},
      {R"("op": "fill", "path": [["M", 1, 2], ["C", 1, 2]])", "path[1]", R"("C" takes x1)"},
      {R"("op": "fill", "path": [["M", 1, 2e9]])", "path[0][2]", "to 134217728"},
      {R"("op": "fill", "path": [[]])", "path[0]", "a list of at least 1"},
      {R"("op": "fill", "path": [], "brush": "#12345g")", "brush", "#rrggbb"},
      {R"("op": "fill", "path": [], "brush": {"hatch": 6})", "brush.hatch", "from 0 to 5"},
      {R"("op": "fill", "path": [], "clip": {})", "clip", "either"},
      {R"("op": "stroke", "path": [], "pen": {"dash": []})", "pen.dash", "from 1 to 20 lengths"},
      {R"("op": "stroke", "path": [],
          "pen": {"dash": [5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5]})",
       "pen.dash", "from 1 to 20 lengths, found a list of 21"},
      {R"("op": "fillRect", "rects": [1, 2, 3, 4])", "rects[0]", "[left, top, right, bottom]"},
      {R"("op": "line", "points": [1, 2, 3])", "points", "x, y for each point"},
      {R"("op": "passThrough", "hex": "1b4")", "hex", "two hexadecimal digits"},
      {R"("op": "stretchBlt", "file": "a.png", "bits": 2)", "bits", "1, 4, 8, 16, 24 or 32"},
      {R"("op": "stretchBlt", "file": "a.png", "bits": 1)", "file", "a.png: more than 2 colours"},
      {R"("op": "stretchBlt", "file": "none.png")", "file", "none.png: No such file"},
      {R"("op": "stretchBlt", "file": "empty.png")", "file", "not a PNG, BMP or JPEG"},
      {R"("op": "stretchBlt", "file": "changed.png")", "file",
       "changed.png: the picture is damaged"},
      {R"("op": "stretchBlt", "file": "table.jpg")", "file", "bad Huffman table"},
      {R"("op": "stretchBlt", "file": "short.png")", "file", "short.png: the picture is"},
      {R"("op": "stretchBlt", "file": "short.bmp")", "file", "short.bmp: the picture is cut short"},
      {R"("op": "stretchBlt", "file": "short.jpg")", "file", "short.jpg: the picture is cut short"},
  };
  for (const auto& wrong : kCases) {
    // The place is matched with the colon behind it, so "pen" does not pass for an error at
    // "pen.dash".
    EXPECT_THAT([&] { Play("{" + wrong.keys + "}"); },
                ThrowsMessage<JobError>(
                    AllOf(HasSubstr(wrong.place + std::string(": ")), HasSubstr(wrong.reason))))
        << wrong.keys;
  }
  // A call that throws never gets to the Take in Play, so anything it had sent before failing
  // would still be here.
  EXPECT_THAT(job.Take().Texts(), ElementsAre());
}

}  // namespace
}  // namespace voxprint::test
