#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace tarnwick {

/// Thrown when an empty Ref is followed. The engine catches it around every hook, message, callback and
/// sequence step and logs it, so game code need not test what the content promises to be there.
struct MissingReference : std::logic_error {
  MissingReference() : std::logic_error("used an object that is missing or destroyed") {}
};

/// Something that a Ref can point to.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  std::weak_ptr<void> Life() const { return m_Life; }

 protected:
  ~Tracked() = default;

 private:
  std::shared_ptr<void> m_Life = std::make_shared<char>();
};

/// A handle that turns empty when its target is gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : m_Target(&target), m_Life(target.Life()) {}
  Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  T* Get() const { return m_Life.expired() ? nullptr : m_Target; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (T* target = Get()) return *target;
    throw MissingReference();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* m_Target = nullptr;
  std::weak_ptr<void> m_Life;
};

}  // namespace tarnwick
