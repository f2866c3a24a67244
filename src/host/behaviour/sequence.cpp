/*
 * Runs timed sequences: start() takes over a coroutine and runs it to its first wait, and
 * resumeDue() continues those whose wait has ended. A co_await stores its wake condition in the
 * SequenceTask its promise points to, so start() links the two before the first resume. Finished
 * or stopped tasks are marked done, and compact() erases them once no sequence is running.
 */
#include "host/behaviour/sequence.h"

#include <algorithm>

namespace gloam {

void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
  SequenceTask* t = h.promise().task;
  t->frameWait = false;
  t->wakeAt = t->scheduler->now() + seconds;
  t->suspendedFrame = t->scheduler->frame();
}

void WaitFrame::await_suspend(Sequence::Handle h) const noexcept {
  SequenceTask* t = h.promise().task;
  t->frameWait = true;
  t->suspendedFrame = t->scheduler->frame();
}

Scheduler::~Scheduler() {
  for (auto& t : tasks_)
    if (t->handle) t->handle.destroy();
}

unsigned Scheduler::start(Behaviour& owner, Sequence sequence) {
  auto task = std::make_unique<SequenceTask>();
  task->owner = &owner;
  task->handle = sequence.release();
  task->scheduler = this;
  task->id = nextId_++;
  if (!task->handle) return 0;
  task->handle.promise().task = task.get();
  SequenceTask& ref = *task;
  tasks_.push_back(std::move(task));
  resume(ref);
  return ref.id;
}

void Scheduler::resume(SequenceTask& task) {
  ++resuming_;
  task.handle.resume();
  --resuming_;
  auto& promise = task.handle.promise();
  // The error is kept in the promise, inside the coroutine frame, so it is reported before that
  // frame is destroyed.
  if (promise.error && onError && task.owner) onError(*task.owner, promise.error);
  if (task.handle.done()) {
    task.handle.destroy();
    task.handle = {};
    task.done = true;
    dirty_ = true;
  }
}

void Scheduler::resumeDue() {
  const double scaledTime = now();
  const std::uint64_t frame = this->frame();
  // Index loop: sequences started while resuming are appended and wait for the next frame.
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count && i < tasks_.size(); ++i) {
    SequenceTask& t = *tasks_[i];
    // A wait begun in frame 10 is passed over until frame 11, even a wait(0).
    if (t.done || t.suspendedFrame >= frame) continue;
    if (!t.frameWait && scaledTime < t.wakeAt) continue;
    resume(t);
  }
  compact();
}

void Scheduler::compact() {
  // While a sequence runs, its task must stay in place: resume() still uses the reference
  // afterwards, and erasing would shift the indexes of the loop in resumeDue().
  if (!dirty_ || resuming_ > 0) return;
  std::erase_if(tasks_, [](const auto& t) {
    if (!t->done) return false;
    // A handle is still set here when stop() was called while a sequence was running.
    if (t->handle) t->handle.destroy();
    return true;
  });
  dirty_ = false;
}

void Scheduler::stop(unsigned id) {
  for (auto& t : tasks_)
    if (t->id == id && !t->done) {
      // A sequence that stops itself is finished when it next suspends; destroying
      // the frame that is running would be undefined.
      if (resuming_ == 0 || !t->handle) {
        if (t->handle) t->handle.destroy();
        t->handle = {};
      }
      t->done = true;
      dirty_ = true;
    }
}

void Scheduler::stopAll(const Behaviour& owner) {
  for (auto& t : tasks_)
    if (t->owner == &owner && !t->done) stop(t->id);
  compact();
}

std::size_t Scheduler::running() const {
  return std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->done; });
}

std::size_t Scheduler::running(const Behaviour& owner) const {
  return std::count_if(tasks_.begin(), tasks_.end(), [&](const auto& t) { return !t->done && t->owner == &owner; });
}

}  // namespace gloam
