/*
 * Exercises an array of slots that each hold a block of elements or nothing. Insertions take an
 * element count, a position and a number of slots; a position past the end appends. Iteration
 * passes over empty slots and yields the first element of the others. The tests also fix when the
 * capacity grows and shrinks.
 */
#include "common/slot_array.h"

#include <gmock/gmock.h>

namespace voxmod {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

CSlotArray<int> Numbers(int count) {
  CSlotArray<int> array;
  for (int i = 0; i < count; ++i) array.InsertNew() = i;
  return array;
}

std::vector<int> Values(const CSlotArray<int>& array) {
  return {array.begin(), array.end()};
}

TEST(SlotArray, ElementsKeepTheirOrderAndAddressWhileItGrows) {
  CSlotArray<int> array = Numbers(4);
  // Growth may move the slots but not the elements, so this pointer must outlive the step from
  // capacity 4 to 8.
  const int* first = &array[0];
  EXPECT_EQ(array.GetCapacity(), 4u);
  array.InsertNew(1, 0) = 10;
  array.InsertNew(1, 99) = 11;
  EXPECT_EQ(array.GetCapacity(), 8u);
  EXPECT_THAT(Values(array), ElementsAre(10, 0, 1, 2, 3, 11));
  EXPECT_EQ(&array[1], first);
}

TEST(SlotArray, RemovesOnlySlotsThatExist) {
  CSlotArray<int> array = Numbers(6);
  const int stranger = 1;
  EXPECT_FALSE(array.Remove(&stranger));
  EXPECT_TRUE(array.Remove(&array[1]));
  array.RemoveAt(5);
  // SIZE_MAX is cut to the slots left from 3 on, whereas position 5 of five slots above removes
  // nothing.
  array.RemoveAt(3, SIZE_MAX);
  EXPECT_THAT(Values(array), ElementsAre(0, 2, 3));
  // As many slots as the array has, but from the second on: the first must stay.
  array.RemoveAt(1, 3);
  EXPECT_THAT(Values(array), ElementsAre(0));
}

TEST(SlotArray, InsertsAndRemovesSeveralSlotsAndPassesOverEmptyOnes) {
  CSlotArray<int> array = Numbers(2);
  array.InsertNew(2, 1, 3) = 7;
  array.InsertEmpty(0, 2);
  array.InsertEmpty(CSlotArray<int>::kAtEnd, 2);
  // The nine slots are two empty, 0, three blocks of two, 1, two empty; the capacity went from 4
  // through 8 to 12.
  EXPECT_EQ(array.GetCapacity(), 12u);
  EXPECT_EQ(array.GetElementCount(1), 0u);
  EXPECT_EQ(array.GetElementCount(5), 2u);
  EXPECT_FALSE(array.Remove(nullptr));
  EXPECT_THAT(Values(array), ElementsAre(0, 7, 0, 0, 1));
  // Counted from the end: two empty slots, the 1 and the last block of two go.
  array.RemoveAt(CSlotArray<int>::kAtEnd, 4);
  EXPECT_THAT(Values(array), ElementsAre(0, 7, 0));
  array.RemoveAt(CSlotArray<int>::kAtEnd, 99);
  EXPECT_TRUE(array.IsEmpty());
}

TEST(SlotArray, ShrinksOnlyOnceMoreThanEightSlotsAreFree) {
  CSlotArray<int> array = Numbers(16);
  array.RemoveAt(0, 8);
  EXPECT_EQ(array.GetCapacity(), 16u);
  array.RemoveAt(0);
  EXPECT_EQ(array.GetCapacity(), 8u);
  EXPECT_THAT(Values(array), ElementsAre(9, 10, 11, 12, 13, 14, 15));
  // This leaves eight free slots, as above, but an emptied array keeps none.
  array.RemoveAt(0, 7);
  EXPECT_EQ(array.GetCapacity(), 0u);
}

TEST(SlotArray, DestroysWhatItRemoves) {
  const auto shared = std::make_shared<int>();
  CSlotArray<std::shared_ptr<int>> array;
  array.InsertNew() = shared;
  std::ranges::fill(array.InsertBlock(3), shared);
  array.RemoveAt(0);
  // The single slot gives up one reference of five, and the block keeps its three.
  EXPECT_EQ(shared.use_count(), 4);
  array.RemoveAll();
  EXPECT_EQ(shared.use_count(), 1);
}

TEST(SlotArray, ByteBlocksAreZeroedAndKnowTheirSize) {
  CSlotArray<uint8_t> array;
  array.InsertBlock(1);
  array.InsertBlock(32);
  EXPECT_EQ(array.GetElementCount(0), 1u);
  EXPECT_EQ(array.GetElementCount(1), 32u);
  EXPECT_EQ(array.GetElementCount(2), 0u);
  EXPECT_THAT(array.GetBlock(1), Each(0));
}

TEST(SlotArray, IsUnchangedWhenAnElementCannotBeMade) {
  struct Unmakeable {
    Unmakeable() { throw std::bad_alloc(); }
  };
  CSlotArray<Unmakeable> array;
  EXPECT_THROW(array.InsertNew(), std::bad_alloc);
  EXPECT_TRUE(array.IsEmpty());
}

}  // namespace
}  // namespace voxmod
