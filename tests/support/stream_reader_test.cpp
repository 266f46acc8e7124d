/*
 * Feeds hand-built PCL XL byte streams to the stream reader and checks what it decodes and what it
 * refuses. The constants hold operators as hex text that Hex turns into bytes; Block adds the head
 * of an image data block, and ReadPage wraps a fragment in a complete job, so a test states just
 * the part it is about. ReadJob wants a whole job, ReadJobSoFar accepts one that is still open,
 * and ReadOperators takes operators with no job around them. A refusal arrives as a StreamError.
 */
#include "support/stream_reader.h"

#include <gmock/gmock.h>

#include "support/hex.h"

namespace voxmod::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

const std::string kUel = "\x1B%-12345X";
const std::string kHeader = ") HP-PCL XL;2;1;Comment x\r\n";

// Operators in hexadecimal.
const std::string kOpenSession = "C000F886 D158025802F889 41 C000F888 C001F882 48";
const std::string kBeginPage = "C000F828 C06CF825 43";
const std::string kCursor = "D30A001400F84C 6B";
const std::string kGray = "C001F803 6A";
const std::string kImage3x2 =
    kGray + kCursor + "C002F862 C000F864 C10300F86C C10200F86B D101000100F867 B0";
const std::string kFontA = "C8C1010041F8A8";
// FB takes a one-byte length, so its 0E has to equal both the 14 bytes that follow and the 0E00
// announced before operator 50.
const std::string kHeaderOfA =
    kFontA + "C000F8A9 4F C10E00F8A7 50 FB0E 0000000001000000 FFFF00000000 51";
const std::string kSelectA = kFontA + "C50000C03FF8A6 C17502F8AA 6F";
const std::string kGlyph7 = "C10700F8A2 C10600F8A3 53 FB06 010000040001";

// The start line and height are the low bytes of 16-bit values whose high byte is fixed at 00, so
// "02" means two lines. The caller appends the FB data.
std::string Block(const std::string& mode, const std::string& start, const std::string& height) {
  return "C0" + mode + "F865 C1" + start + "00F86D C1" + height + "00F863 B1";
}

Stream ReadPage(const std::string& operators) {
  // The closing 44 49 42 ends the page, the data source and the session, in that order. It is read
  // after the fragment, so an image left open is caught there at the latest.
  return ReadJob(kHeader + Hex(kOpenSession + kBeginPage + operators + "44 49 42"));
}

TEST(StreamReader, SeparatesTheLinesAndSessionsOfAJob) {
  const std::string job = kUel + "@PJL JOB\r\n!R! CMNT \"EXIT;\"; !R!EXIT; EXIT;\n" + kHeader +
                          Hex(kOpenSession + "49 42") + kUel;
  const Stream stream = ReadJob(job + job);
  EXPECT_EQ(stream.Count("BeginSession"), 2U);
  EXPECT_THAT(ReadJob(job).lines,
              ElementsAre(kUel, "@PJL JOB", "!R! CMNT \"EXIT;\"; !R!EXIT; EXIT;",
                          ") HP-PCL XL;2;1;Comment x", kUel));
  // Since takes a byte offset, so the size of one job leaves just the operators of the second.
  EXPECT_THAT(stream.Since(job.size()).Names(),
              ElementsAre("BeginSession", "OpenDataSource", "CloseDataSource", "EndSession"));
}

TEST(StreamReader, RejectsAJobThatIsCutShortOrHasStrayBytes) {
  const std::string session = Hex(kOpenSession + kBeginPage + kHeaderOfA + "44 49 42");
  // Each proper prefix must fail, from the bare header at length 0 to a session without its last
  // byte, so the reader may not settle for a stream that merely stops at an operator boundary.
  for (size_t length = 0; length < session.size(); ++length) {
    EXPECT_THROW(ReadJob(kHeader + session.substr(0, length)), StreamError) << length;
  }
  // The last two never reach an EXIT; that counts: one has none, the other has it inside a
  // quotation that is not closed.
  for (const std::string job : {"text\n", "@PJL A\rB\n", "@PJL JOB", "!R! RES;", "!R! \"EXIT;"}) {
    EXPECT_THROW(ReadJob(job), StreamError) << job;
  }
  EXPECT_NO_THROW(ReadJobSoFar(kHeader + Hex(kOpenSession + kBeginPage)));
}

TEST(StreamReader, TakesOnTrustWhatCameBeforeBareOperators) {
  // The four data bytes are two points of signed bytes: 05 00 is (5,0) and 00 FB is (0,-5).
  const std::string line = "C10200F84D C001F850 9D FB04 0500 00FB";
  EXPECT_THAT(
      ReadOperators(Hex(line + kCursor + kSelectA + "C9C102000001 0700F8AB A8")).Texts(),
      ElementsAre("LineRelPath NumberOfPoints=2 PointType=1 (5,0) (0,-5)",
                  "SetCursor Point=(10,20)", "SetFont FontName=\"A\" CharSize=1.5 SymbolSet=629",
                  "Text TextData=[256,7]"));
  // 85 is NewPath. Once it has been read, the reader knows that there is no current point and can
  // no longer assume one for the relative line.
  EXPECT_THROW(ReadOperators(Hex("85" + line)), StreamError);
  EXPECT_THROW(ReadOperators(Hex(kImage3x2)), StreamError);
}

TEST(StreamReader, DecodesRowsInEveryCompression) {
  // Rows of three 8-bit pixels are padded to four bytes. In the second case FD 07 repeats 07 four
  // times, 80 does nothing and 03 copies the next four bytes. In the third, 40 replaces three
  // bytes from offset 0; the next block's 01 08 changes only the byte at offset 1, so the row
  // before must survive from one block to the next.
  const std::string cases[] = {
      Block("00", "00", "02") + "FB08 07070700 07080700",
      Block("01", "00", "02") + "FB08 FD07 80 0307080700",
      Block("03", "00", "01") + "FB06 0400 40070707" + Block("03", "01", "01") + "FB04 0200 0108",
  };
  for (const std::string& blocks : cases) {
    EXPECT_THAT(ReadPage(kImage3x2 + blocks + "B2").images.at(0).rows,
                ElementsAre(ElementsAre(7, 7, 7), ElementsAre(7, 8, 7)));
  }
}

TEST(StreamReader, AcceptsTextInADownloadedFont) {
  const std::string download = kHeaderOfA + kFontA + "52" + kGlyph7 + "54";
  EXPECT_EQ(ReadPage(download + kSelectA + kCursor + "C8C1010007F8AB A8").Count("Text"), 1U);
}

TEST(StreamReader, RejectsWhatAPrinterWould) {
  // Each fragment must fail for the stated reason and no earlier one. With two rows of four bytes
  // expected, FA00 yields 7 bytes instead of 8, and F500 yields 12, a third row. In the delta
  // rows, 04 addresses offset 4 of a four-byte row, and the two counts in 0000 0000 make two rows
  // where the block has one. The point list announces two 16-bit points, 8 bytes, but brings 4.
  const std::pair<std::string, std::string> cases[] = {
      {"45", "illegal tag"},
      {"C001 7B", "no identifier"},
      {"C001F8FF 7B", "unknown attribute"},
      {"7B", "missing attribute ROP3"},
      {"C001F82C 85", "does not belong"},
      {"C000F804 C000F809 63", "conflicting"},
      {"C10100F82C 7B", "wrong data type"},
      {"C004F847 71", "illegal value"},
      {"C50000C07FF8A1 64", "illegal value"},
      {"D50000807F0000803FF82B 77", "illegal value"},
      {"85 FB0100", "stray embedded data"},
      {kCursor + "C10200F84D C003F850 9B FB04 00000000", "announced length"},
      {kBeginPage, "inside a page"},
      {"44 85", "outside a page"},
      {"44 42", "still open"},
      {"49 BF FB00", "no data source"},
      {"B2", "outside the block"},
      {kImage3x2 + "85", "begun and not ended"},
      {kCursor + "69 D300000000F845 9B", "no current point"},
      {"C001F853 62", "even-odd"},
      {kGray + "C8C10300010203F80B 63", "does not fit the colour space"},
      {"C30100F808 63", "pattern is not defined"},
      {kCursor + "C002F862 C000F864 C10300F86C C10200F86B D100000100F867 B0", "illegal value"},
      {kGray + kCursor + "C002F862 C001F864 C10300F86C C10200F86B D101000100F867 B0", "palette"},
      {kImage3x2 + Block("00", "00", "01") + "FB04 00000000 B2", "fewer lines"},
      {kImage3x2 + Block("00", "01", "01") + "FB04 00000000", "next line"},
      {kImage3x2 + Block("01", "00", "03") + "FB02 F500", "more lines"},
      {kImage3x2 + Block("01", "00", "02") + "FB02 FA00", "decodes to 7 bytes"},
      {kImage3x2 + Block("03", "00", "01") + "FB04 0200 0400", "past the end of the row"},
      {kImage3x2 + Block("03", "00", "01") + "FB04 0000 0000", "more delta rows"},
      {kSelectA, "not downloaded"},
      {kHeaderOfA + kFontA + "55" + kSelectA, "not downloaded"},
      {kHeaderOfA + kHeaderOfA, "exists already"},
      {kFontA + "C000F8A9 4F 51", "font data ends too early"},
      {kHeaderOfA + kFontA + "52 C10700F8A2 C10A00F8A3 53 FB0A 00000000000000000001", "no pixels"},
      {kCursor + "C8C1010007F8AB A8", "no font"},
      {kHeaderOfA + kSelectA + kCursor + "C8C1010007F8AB A8", "lacks character 7"},
      {"C8C1010007F8AB C8C102000101F8AF A8", "spacing"},
  };
  for (const auto& entry : cases) {
    // ThrowsMessage calls what it is given, hence the lambda instead of a direct call.
    EXPECT_THAT([&] { ReadPage(entry.first); }, ThrowsMessage<StreamError>(HasSubstr(entry.second)))
        << entry.first;
  }
}

}  // namespace
}  // namespace voxmod::test
