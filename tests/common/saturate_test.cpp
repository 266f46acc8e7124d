/*
 * Pins down how a number is converted to an integer type that may not hold it: clamped to the
 * limits, with fractions cut towards zero.
 */
#include "common/saturate.h"

#include <gtest/gtest.h>

namespace voxmod::test {
namespace {

TEST(Saturate, StopsAnIntegerAtEitherLimitWhateverItsSign) {
  EXPECT_EQ(Saturate<int16_t>(-32769), -32768);
  EXPECT_EQ(Saturate<int16_t>(UINT64_MAX), 32767);
  EXPECT_EQ(Saturate<uint32_t>(-1), 0U);
  EXPECT_EQ(Saturate<uint16_t>(65535U), 65535);
}

TEST(Saturate, TruncatesARealAndTakesWhatIsNoNumberForZero) {
  EXPECT_EQ(Saturate<int32_t>(-1.9), -1);
  EXPECT_EQ(Saturate<uint8_t>(-0.5F), 0);
  // 2^31 is one more than INT32_MAX, and a float holds it exactly.
  EXPECT_EQ(Saturate<int32_t>(2147483648.0F), INT32_MAX);
  EXPECT_EQ(Saturate<int32_t>(-std::numeric_limits<double>::infinity()), INT32_MIN);
  EXPECT_EQ(Saturate<int32_t>(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace voxmod::test
