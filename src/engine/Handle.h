#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/LifeTable.h"

namespace engine {

// Everything a handle can point at. When a Tracked object is destroyed, every
// handle to it reads as empty, so a component can always ask "does it still
// exist?" instead of holding a pointer that may dangle.
//
// Each object holds a slot of the LifeTable; destroying it moves the slot's
// generation on, and a handle remembers the generation it was made at, so a
// handle to a destroyed object reads as empty even once its slot serves a
// newer one. No heap block per object, and copying a handle is three words.
class Tracked {
 public:
  Tracked() : slot_(LifeTable::Acquire()) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { LifeTable::Release(slot_); }

 private:
  std::uint32_t slot_;

  template <class T>
  friend class Handle;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: an empty handle reads like a null pointer
  Handle(T* target) {        // NOLINT: handles are made from targets implicitly
    if (target) {
      slot_ = static_cast<const Tracked*>(target)->slot_;
      generation_ = LifeTable::Generation(slot_);
      target_ = target;
    }
  }
  Handle(T& target) : Handle(&target) {}  // NOLINT
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}  // NOLINT

  // The target, or nullptr once it has been destroyed (or was never set).
  T* get() const { return target_ && LifeTable::Generation(slot_) == generation_ ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }

 private:
  T* target_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
