// The developer overlay (Dear ImGui, toggled with F1): the entity tree with active flags,
// the selected entity's parts and behaviours with their live fields, the progress store,
// time scale and quality, the log and the ad calls. Off by default.
#pragma once

#include <memory>

union SDL_Event;
struct SDL_Window;

namespace gloam {

struct Host;
struct RenderStats;

class DevOverlay {
 public:
  DevOverlay(SDL_Window* window, void* glContext);
  ~DevOverlay();
  DevOverlay(const DevOverlay&) = delete;
  DevOverlay& operator=(const DevOverlay&) = delete;

  bool open = false;
  // Passes an event to the overlay; true when the overlay takes it from the game.
  bool takes(const SDL_Event& e);
  // Draws the overlay over the bound window framebuffer.
  void draw(Host& host, const RenderStats& stats);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace gloam
