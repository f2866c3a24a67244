// One call into a part (a hook, a bound operation, a step of a timed sequence) that an
// exception ends on its own: the failure is logged with the entity, the part and the call,
// and the frame goes on. The same failure of the same call is logged only the first time.
#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace gloam {

class Part;

void reportCallFailure(Part& part, std::string_view call, std::exception_ptr error) noexcept;

// Runs `body` as `call` of `part`; returns false when it threw.
template <class Body>
bool guardedCall(Part& part, std::string_view call, Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
    return true;
  } catch (...) {
    reportCallFailure(part, call, std::current_exception());
    return false;
  }
}

}  // namespace gloam
