// The rules of every interface between a driver core and the module.
//
// The two sides may be built by different compilers, so the interfaces keep to what those lay out
// alike: Destroy is the first virtual operation and stands in for a virtual destructor, no virtual
// operation is overloaded, no structure is returned by value, text is char16_t or char, bit-fields
// fill whole words of one width from bit 0 upwards, and no exception crosses in either direction.
//
// An object begins with the address of its table of virtual operations, and the comment after each
// operation gives its slot in that table: Destroy is slot 0 and the others follow in the order of
// their declarations. The slots are this module's own.

#pragma once

#include <cstdint>

namespace voxmod {

// Flag of CApiObject::Destroy: free the object's storage after destroying it.
inline constexpr unsigned kDestroyAndFree = 1;

class CApiObject {
 public:
  // The deleting destructor. Only the object's owner calls it. Answers the object's address.
  virtual void* Destroy(unsigned flags) = 0;  // Slot 0.

 protected:
  ~CApiObject() = default;
};

// The base for a class that implements `Interface`: it supplies Destroy. The slots of its virtual
// destructor come after those of the interface, where the other side never looks.
template <class Interface>
class Implementation : public Interface {
 public:
  virtual ~Implementation() = default;

  void* Destroy(unsigned flags) final {
    // Kept as a number, because a pointer must not be used once its object is freed.
    const auto address = reinterpret_cast<uintptr_t>(static_cast<Interface*>(this));
    if ((flags & kDestroyAndFree) != 0) {
      delete this;
    } else {
      this->~Implementation();
    }
    return reinterpret_cast<void*>(address);  // NOLINT(performance-no-int-to-ptr)
  }
};

// The deleter for a smart pointer that owns an object of the other side.
struct ObjectDestroyer {
  void operator()(CApiObject* object) const { object->Destroy(kDestroyAndFree); }
};

}  // namespace voxmod
