#pragma once

#include <memory>

namespace engine {

// Everything a handle can point at. When a Tracked object is destroyed, every
// handle to it reads as empty, so a component can always ask "does it still
// exist?" instead of holding a pointer that may dangle.
class Tracked {
 public:
  Tracked() : life_(std::make_shared<Life>(Life{true})) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { life_->alive = false; }

 private:
  struct Life {
    bool alive;
  };
  std::shared_ptr<Life> life_;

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
      life_ = static_cast<const Tracked*>(target)->life_;
      target_ = target;
    }
  }
  Handle(T& target) : Handle(&target) {}  // NOLINT
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}  // NOLINT

  // The target, or nullptr once it has been destroyed (or was never set).
  T* get() const { return life_ && life_->alive ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }

 private:
  std::shared_ptr<Tracked::Life> life_;
  T* target_ = nullptr;
};

}  // namespace engine
