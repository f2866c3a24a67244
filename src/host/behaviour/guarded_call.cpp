/*
 * Turns an exception caught around a call into a part into one log line, written only when the
 * scene's noteFailure accepts that text.
 */
#include "host/behaviour/guarded_call.h"

#include <string>

#include "host/host.h"
#include "host/scene/entity.h"
#include "host/scene/scene.h"

namespace gloam {

namespace {
std::string describe(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception that is not a std::exception";
  }
}
}  // namespace

void reportCallFailure(Part& part, std::string_view call, std::exception_ptr error) noexcept {
  // Building the line allocates and can itself throw; an exception leaving this noexcept function
  // would terminate the program.
  try {
    Entity& e = part.entity();
    const std::string line = std::string(part.typeName()) + " on '" + e.name + "': " + std::string(call) +
                             " failed: " + describe(error) + " (this call ended; the game goes on)";
    if (e.scene().noteFailure(line)) e.scene().host().log.error(line);
  } catch (...) {
    // Nothing is left to report with; the call has ended all the same.
  }
}

}  // namespace gloam
