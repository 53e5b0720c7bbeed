#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace tarnwick {

/// What a sequence is waiting for.
struct Wait {
  float seconds = 0;
  bool endOfFrame = false;
  std::function<bool()> condition;
};

/// A coroutine that waits on game time. Hand it to Component::StartSequence, or `co_await` it in another one.
///
/// Take parameters by value, and do not write one as a capturing lambda: neither references nor captures
/// live as long as the sequence does.
class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Wait wait;
    Sequence* inner = nullptr;
    std::exception_ptr failure;
  };

  Sequence(Sequence&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence();

  /// Runs up to the next wait and gives it, or null at the end. Throws what the coroutine throws.
  const Wait* Resume();

  bool await_ready() const { return false; }
  void await_suspend(Handle outer) { outer.promise().inner = this; }
  void await_resume() const {}

 private:
  explicit Sequence(Handle handle) : m_Handle(handle) {}

  Handle m_Handle;
};

/// `co_await Seconds(1.5f)`. A wait of 0 lasts until the next frame.
class [[nodiscard]] Seconds : public std::suspend_always {
 public:
  explicit Seconds(float seconds) : m_Seconds(seconds) {}
  void await_suspend(Sequence::Handle waiter) const { waiter.promise().wait = {.seconds = m_Seconds}; }

 private:
  float m_Seconds;
};

inline Seconds NextFrame() { return Seconds(0); }

/// Goes on once this frame has been drawn.
struct [[nodiscard]] EndOfFrame : std::suspend_always {
  void await_suspend(Sequence::Handle waiter) const { waiter.promise().wait = {.endOfFrame = true}; }
};

/// Goes on as soon as the condition holds; it is asked now and then once a frame.
class [[nodiscard]] Until : public std::suspend_always {
 public:
  explicit Until(std::function<bool()> condition) : m_Condition(std::move(condition)) {}
  bool await_ready() const { return m_Condition(); }
  void await_suspend(Sequence::Handle waiter) const { waiter.promise().wait = {.condition = m_Condition}; }

 private:
  std::function<bool()> m_Condition;
};

}  // namespace tarnwick
