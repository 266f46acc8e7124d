/*
 * Checks the compressors of RenderHelper by undoing their work or by comparing exact bytes. The
 * run-length and delta-row tests run inside WithinRoom, which limits the output buffer and returns
 * just the bytes written. The JPEG test decodes the stream and allows a small loss per channel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "drawing/render_helper.h"
#include "job/picture_file.h"
#include "support/stream_raster.h"

namespace voxprint::test {
namespace {

using ::testing::ElementsAre;
using Bytes = std::vector<uint8_t>;

// Compresses into exactly the room that the module gives, with a guard byte behind it.
template <class Compress>
Bytes WithinRoom(size_t length, Compress compress) {
  constexpr uint8_t kGuard = 0xA5;
  // The guard byte reveals a write past the room even when the returned size looks right; the size
  // check covers the returned number itself.
  Bytes result(MaxCompressedSize(length) + 1, kGuard);
  const uint32_t size = compress(result.data());
  EXPECT_LT(size, result.size());
  EXPECT_EQ(result.back(), kGuard);
  result.resize(size);
  return result;
}

Bytes RunLength(const Bytes& data) {
  return WithinRoom(data.size(), [&](uint8_t* result) {
    return RenderHelper().CompressRunLength(data.data(), data.size(), result);
  });
}

Bytes DeltaRow(const Bytes& row, const Bytes& seed) {
  return WithinRoom(row.size(), [&](uint8_t* result) {
    return RenderHelper().CompressDeltaRow(row.data(), seed.data(), row.size(), result);
  });
}

// The delta is taken against a row of zeros and applied to that same row, so zeros in the data are
// bytes that it may skip.
void ExpectRoundTrips(const Bytes& data) {
  EXPECT_EQ(voxmod::test::xl::DecodeRunLength(RunLength(data)), data);
  Bytes row(data.size());
  voxmod::test::xl::ApplyDelta(DeltaRow(data, row), row);
  EXPECT_EQ(row, data);
}

TEST(Compression, DecodesToItsInputForEveryShortPattern) {
  for (uint32_t length = 0; length <= 11; ++length) {
    for (uint32_t pattern = 0; pattern < 1U << length; ++pattern) {
      Bytes data;
      for (uint32_t i = 0; i < length; ++i) data.push_back(pattern >> i & 1);
      ExpectRoundTrips(data);
    }
  }
}

TEST(Compression, DecodesToItsInputForRunsAndNoiseOfAnyLength) {
  std::mt19937 random(1);
  for (const uint32_t longestRun : {1, 2, 4, 40, 700}) {
    for (const uint32_t values : {2, 256}) {
      for (int round = 0; round < 40; ++round) {
        Bytes data;
        for (const size_t length = random() % 2000; data.size() < length;) {
          data.insert(data.end(), 1 + random() % longestRun, random() % values);
        }
        ExpectRoundTrips(data);
      }
    }
  }
}

TEST(Compression, PacksRepeatsOfThreeAndMore) {
  EXPECT_THAT(RunLength({1, 2, 2, 3, 3, 3}), ElementsAre(2, 1, 2, 2, 0xFE, 3));
  // 0x81 is 129 and means 257 - 129 = 128 copies, the longest run. The byte left over becomes a
  // literal of one, whose count is stored as 0.
  EXPECT_THAT(RunLength(Bytes(129, 7)), ElementsAre(0x81, 7, 0, 7));
}

TEST(Compression, SkipsWhatTheSeedRowHas) {
  const auto changedAt = [](size_t position) {
    const Bytes seed(400, 1);
    Bytes row = seed;
    row[position] = row[position + 1] = 9;
    return DeltaRow(row, seed);
  };
  // 0x3E has the number of changed bytes less one in its upper three bits and the offset 30 in the
  // lower five. An offset of 31 means that more offset bytes follow, ending with the first that is
  // not 255, so 286 is 31 + 255 + 0.
  EXPECT_THAT(changedAt(30), ElementsAre(0x3E, 9, 9));
  EXPECT_THAT(changedAt(31), ElementsAre(0x3F, 0, 9, 9));
  EXPECT_THAT(changedAt(286), ElementsAre(0x3F, 255, 0, 9, 9));
  EXPECT_THAT(DeltaRow(Bytes(50, 4), Bytes(50, 4)), ElementsAre());
}

TEST(Compression, GivesAJpegThatDecodesToThePicture) {
  // Gray noise over a colour gradient makes the stream outgrow the encoder's own buffer.
  constexpr Size kSize{301, 203};
  std::mt19937 random(1);
  Bytes rows;
  for (int y = 0; y < kSize.height; ++y) {
    for (int x = 0; x < kSize.width; ++x) {
      const int noise = static_cast<int>(random() % 32);
      for (const int level : {x / 2, y, 20}) rows.push_back(level + noise);
    }
  }
  RenderHelper helper;
  const uint8_t* stream = nullptr;
  const uint32_t length = helper.CompressJPEG(kSize.width, kSize.height, rows.data(), &stream);

  const DecodedPicture picture({stream, length});
  // The loop below takes three expected levels for each pixel, so a wrong size must end the test
  // before it runs past rows.
  ASSERT_EQ(picture.GetSize(), kSize);
  int worst = 0;
  auto expected = rows.begin();
  for (const Color& pixel : picture.Pixels()) {
    for (const int level : {pixel.red, pixel.green, pixel.blue}) {
      worst = std::max(worst, std::abs(level - *expected++));
    }
  }
  EXPECT_LE(worst, 24);
  EXPECT_EQ(helper.CompressJPEG(0, 1, rows.data(), &stream), 0U);
  // A JPEG stores each side in 16 bits. This width needs 196608 bytes and rows has 183309, so the
  // refusal must come before the pixels are read.
  EXPECT_EQ(helper.CompressJPEG(65536, 1, rows.data(), &stream), 0U);
}

}  // namespace
}  // namespace voxprint::test
