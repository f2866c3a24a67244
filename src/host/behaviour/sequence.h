// Timed sequences: C++20 coroutines owned by a behaviour. `co_await wait(s)` waits s seconds
// of scaled time (standing still while the time scale is 0); `co_await nextFrame()` waits
// one frame. Sequences resume once per frame, after the frame hooks. Every wait reads the
// live clock it was given (the scene's), so a wait started in any hook, at any point of the
// frame, is measured from the time and frame it was started in.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "host/time/clock.h"

namespace gloam {

class Behaviour;
class Scheduler;
struct SequenceTask;

class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    SequenceTask* task = nullptr;
    std::exception_ptr error;
    Sequence get_return_object() { return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Sequence() { reset(); }

  Handle release() { return std::exchange(handle_, {}); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct SequenceTask {
  Behaviour* owner = nullptr;
  Sequence::Handle handle;
  Scheduler* scheduler = nullptr;
  double wakeAt = 0;  // scaled running time at which a seconds-wait ends
  std::uint64_t suspendedFrame = 0;
  bool frameWait = false;  // waiting for the next frame rather than for time
  bool done = false;
  unsigned id = 0;
};

// Awaitables.
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

inline WaitSeconds wait(double seconds) { return WaitSeconds{seconds}; }
inline WaitFrame nextFrame() { return WaitFrame{}; }

// The scene's sequence scheduler. Tasks are owned here and keyed by their behaviour.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(&clock) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  // Adopts the sequence and runs it at once up to its first wait. Returns its id.
  unsigned start(Behaviour& owner, Sequence sequence);
  // Resumes every task whose wait is over; tasks that suspended in this same frame wait.
  void resumeDue();
  void stop(unsigned id);
  void stopAll(const Behaviour& owner);
  std::size_t running() const;
  std::size_t running(const Behaviour& owner) const;

  // The clock's scaled time and frame, read live.
  double now() const { return clock_->time; }
  std::uint64_t frame() const { return clock_->frameCount; }

  // Called when a sequence throws: the error is reported and the sequence ends.
  void (*onError)(Behaviour& owner, std::exception_ptr) = nullptr;

 private:
  void resume(SequenceTask& task);
  void compact();
  const Clock* clock_;
  std::vector<std::unique_ptr<SequenceTask>> tasks_;
  unsigned nextId_ = 1;
  int resuming_ = 0;
  bool dirty_ = false;
};

}  // namespace gloam
