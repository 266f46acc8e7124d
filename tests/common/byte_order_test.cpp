/*
 * Checks that integers are appended and read back in a stated byte order, and that a view refuses
 * what lies outside its bytes.
 */
#include "common/byte_order.h"

#include <gmock/gmock.h>

namespace voxmod {
namespace {

using ::testing::ElementsAre;

constexpr uint8_t kBytes[] = {0x01, 0x02, 0xFF, 0xFE, 0x05};

TEST(ByteOrder, IntegersAreAppendedInTheStatedOrderAndWidth) {
  std::vector<uint8_t> out;
  AppendBigEndian<uint32_t>(out, 0x01020304);
  // Swapped, the value is 0x08070605, whose lowest byte 5 goes out first.
  AppendLittleEndian<uint32_t>(out, SwapBytes32(0x05060708));
  AppendBigEndian<int16_t>(out, -2);
  AppendLittleEndian<int16_t>(out, -2);
  EXPECT_THAT(out, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 0xFF, 0xFE, 0xFE, 0xFF));
}

TEST(ByteView, ReadsBothOrdersUpToTheLastByte) {
  const ByteView view(kBytes);
  EXPECT_EQ(view.BigEndian<uint32_t>(1), 0x02FFFE05u);
  EXPECT_EQ(view.LittleEndian<uint32_t>(1), 0x05FEFF02u);
  EXPECT_EQ(view.BigEndian<int16_t>(2), -2);
  EXPECT_EQ(view.Byte(4), 5);
}

TEST(ByteView, RefusesWhatReachesPastTheEndEvenWhenTheSumWraps) {
  const ByteView view(kBytes);
  EXPECT_FALSE(view.Byte(5));
  EXPECT_FALSE(view.BigEndian<uint32_t>(2));
  // SIZE_MAX + 2 wraps to 1, so a check on offset plus width would let this read through.
  EXPECT_FALSE(view.LittleEndian<uint16_t>(SIZE_MAX));
  EXPECT_FALSE(view.Slice(2, SIZE_MAX));
  // Offset 5 is the end itself, where an empty slice may still start.
  EXPECT_TRUE(view.Slice(5, 0));
}

TEST(ByteView, ASliceHasItsOwnOriginAndEnd) {
  const ByteView slice = ByteView(kBytes).Slice(1, 2).value();
  EXPECT_EQ(slice.BigEndian<uint16_t>(0), 0x02FF);
  EXPECT_FALSE(slice.Byte(2));
}

}  // namespace
}  // namespace voxmod
