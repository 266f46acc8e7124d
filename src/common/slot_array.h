// CSlotArray: an ordered array of slots, each of which owns one element, a block, or nothing.
//
// An element keeps its address until its slot is removed, so the caches can hand out pointers to
// their records. The slots themselves grow in steps of 4 and shrink with a margin of 8.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace voxmod {

template <typename T>
class CSlotArray {
  struct Slot {
    std::unique_ptr<T[]> elements;
    size_t count = 0;
  };

 public:
  // As an index: behind the last slot for an insertion, and the last slots for a removal.
  static constexpr size_t kAtEnd = static_cast<size_t>(-1);

  // Walks the first element of each slot that is not empty.
  template <typename Element>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using value_type = T;
    using pointer = Element*;
    using reference = Element&;

    Iterator() = default;
    explicit Iterator(std::span<const Slot> slots)
        : m_pSlot(slots.data()), m_pEnd(slots.data() + slots.size()) {
      SkipEmpty();
    }

    Element& operator*() const { return m_pSlot->elements[0]; }
    Element* operator->() const { return m_pSlot->elements.get(); }
    Iterator& operator++() {
      ++m_pSlot;
      SkipEmpty();
      return *this;
    }
    Iterator operator++(int) {
      const Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator&) const = default;

   private:
    void SkipEmpty() {
      while (m_pSlot != m_pEnd && m_pSlot->count == 0) ++m_pSlot;
    }

    const Slot* m_pSlot = nullptr;
    const Slot* m_pEnd = nullptr;
  };

  size_t GetCount() const { return m_Slots.size(); }
  size_t GetCapacity() const { return m_Slots.capacity(); }
  bool IsEmpty() const { return m_Slots.empty(); }

  // The slot must exist and not be empty.
  T& operator[](size_t index) { return m_Slots[index].elements[0]; }
  const T& operator[](size_t index) const { return m_Slots[index].elements[0]; }

  // Zero for a slot that does not exist.
  size_t GetElementCount(size_t index) const { return GetBlock(index).size(); }

  // All the elements of a slot; empty for a slot that does not exist.
  std::span<T> GetBlock(size_t index) { return BlockAt(index); }
  std::span<const T> GetBlock(size_t index) const { return BlockAt(index); }

  Iterator<T> begin() { return Iterator<T>(m_Slots); }
  Iterator<T> end() { return Iterator<T>(std::span(m_Slots).last(0)); }
  Iterator<const T> begin() const { return Iterator<const T>(m_Slots); }
  Iterator<const T> end() const { return Iterator<const T>(std::span(m_Slots).last(0)); }

  // Makes `slotCount` slots of `elementCount` default-constructed or zeroed elements (at least one
  // of each) at `index`, or at the end when that lies past it, and returns the first element. When
  // memory is short it throws and the array is unchanged.
  T& InsertNew(size_t elementCount = 1, size_t index = kAtEnd, size_t slotCount = 1) {
    const size_t count = std::max<size_t>(elementCount, 1);
    std::vector<Slot> slots(std::max<size_t>(slotCount, 1));
    for (Slot& slot : slots) slot = {std::make_unique<T[]>(count), count};
    return Insert(std::move(slots), index)->elements[0];
  }

  // The same for slots that hold nothing.
  void InsertEmpty(size_t index, size_t slotCount) { Insert(std::vector<Slot>(slotCount), index); }

  // Appends a slot for a block and returns the whole block.
  std::span<T> InsertBlock(size_t elementCount) { return {&InsertNew(elementCount), elementCount}; }

  // Removes those of the `slotCount` slots from `index` on that exist. Never throws.
  void RemoveAt(size_t index, size_t slotCount = 1) {
    const size_t count = std::min(slotCount, GetCount());
    const size_t first = index == kAtEnd ? GetCount() - count : index;
    if (first >= GetCount()) return;
    m_Slots.erase(SlotAt(first), SlotAt(first + count));
    if (IsEmpty() || GetCount() + kShrinkMargin < GetCapacity()) Shrink();
  }

  // False when no slot holds the element.
  bool Remove(const T* element) {
    const auto found =
        std::ranges::find(m_Slots, element, [](const Slot& slot) { return slot.elements.get(); });
    if (element == nullptr || found == m_Slots.end()) return false;
    RemoveAt(static_cast<size_t>(found - m_Slots.begin()));
    return true;
  }

  void RemoveAll() { m_Slots = std::vector<Slot>(); }

 private:
  static constexpr size_t kGrowBy = 4;
  static constexpr size_t kShrinkMargin = 8;

  static size_t RoundedUp(size_t count) { return (count + kGrowBy - 1) / kGrowBy * kGrowBy; }

  auto SlotAt(size_t index) {
    return m_Slots.begin() + static_cast<std::ptrdiff_t>(std::min(index, GetCount()));
  }

  auto Insert(std::vector<Slot> slots, size_t index) {
    m_Slots.reserve(RoundedUp(GetCount() + slots.size()));
    return m_Slots.insert(SlotAt(index), std::make_move_iterator(slots.begin()),
                          std::make_move_iterator(slots.end()));
  }

  std::span<T> BlockAt(size_t index) const {
    if (index >= GetCount()) return {};
    return {m_Slots[index].elements.get(), m_Slots[index].count};
  }

  void Shrink() {
    std::vector<Slot> smaller;
    try {
      smaller.reserve(RoundedUp(GetCount()));
    } catch (const std::bad_alloc&) {
      return;  // The larger block serves just as well.
    }
    std::ranges::move(m_Slots, std::back_inserter(smaller));
    m_Slots = std::move(smaller);
  }

  std::vector<Slot> m_Slots;
};

}  // namespace voxmod
