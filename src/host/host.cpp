#include "host/host.h"

#include "host/scene/scene.h"
#include "host/ui/ui.h"

namespace gloam {

Host::Host(const Registry& reg, HostOptions options)
    : registry(reg),
      store(std::make_unique<ProgressStore>(options.storePath)),
      texts(*store, log),
      assets(options.contentDir),
      audio(options.audioDevice ? std::move(options.audioDevice) : makeNullAudioDevice()),
      analytics(log),
      device(log),
      scenes(*this),
      screenWidth(options.screenWidth),
      screenHeight(options.screenHeight) {
  log.echo = options.echoLog;
  store->onWriteError = [this](const std::string& message) { log.error("Progress store: " + message); };
}

Host::~Host() = default;

void Host::frame(float realStep) {
  // 1. Input and clocks.
  input.beginFrame();
  time.advance(realStep);
  Scene& s = scene();

  // 2. The retained UI takes pointer events; parts that tick (animators, touch controls) advance.
  ui::handlePointer(*this, screenWidth, screenHeight);
  s.runTicks();

  // 3. Behaviours that have not started start before physics can deliver events to them;
  // then physics at a fixed step of scaled time (nothing steps while the time scale is 0).
  s.runStarts();
  physicsDebt_ += time.frameTime;
  for (int i = 0; i < kMaxPhysicsSteps && physicsDebt_ >= time.fixedStep; ++i) {
    s.physics().step(time.fixedStep);
    s.runPhysicsHooks();
    physicsDebt_ -= time.fixedStep;
  }
  if (physicsDebt_ > time.fixedStep) physicsDebt_ = 0;  // dropped steps after a long stall

  // 4. Behaviours enabled by physics events start; frame hooks, then timed sequences.
  s.runStarts();
  s.runFrameHooks();
  s.resumeSequences();

  // 5. GUI passes: one per press or release, then layout and repaint.
  gui.beginFrame(screenWidth, screenHeight);
  for (const InputEvent& e : input.events()) {
    if (e.kind == InputEvent::Kind::PointerMove) continue;  // moves get no pass of their own
    // A press that a retained UI element took is not the GUI pass's: the buttons drawn under
    // a panel do not see it (and so neither does the release that ends it).
    if (e.kind == InputEvent::Kind::PointerDown && ui::elementAt(*this, e.position)) continue;
    gui.beginPass(GuiPassKind::Input, &e);
    s.runGui(gui);
  }
  gui.beginPass(GuiPassKind::Layout);
  s.runGui(gui);
  gui.beginPass(GuiPassKind::Repaint);
  s.runGui(gui);
  gui.endFrame();

  // 6. Draw, then the real-time services.
  if (onDraw) onDraw(*this);
  if (const Camera* cam = drawingCamera(s)) audio.setListener(cam->entity().position(), cam->entity().rotation());
  audio.update(realStep);
  ads.update(realStep);

  // 7. End of frame: destroys, then a scene switch.
  s.applyDestroys();
  scenes.applyPending();
}

}  // namespace gloam
