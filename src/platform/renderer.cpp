// The frame: 3D view at the quality level's resolution, blur, copy to the output, then the
// 2D layers at full resolution.
#include "platform/renderer.h"

#include <algorithm>
#include <cmath>

#include "host/host.h"
#include "host/render/render_parts.h"
#include "platform/painter.h"
#include "platform/post_pass.h"
#include "platform/scene_pass.h"
#include "platform/screen_pass.h"
#include "platform/text.h"
#include "platform/texture_cache.h"

namespace gloam {

QualitySettings qualitySettings(int level) {
  // scale, lights, shadow map, soft, anisotropy, finish, highlights, normal maps
  static constexpr QualitySettings kLevels[] = {
      {0.5f, 4, 0, false, 0, false, false, false},    // 0: low: half resolution, few lights, no shadows
      {0.75f, 8, 0, false, 1, false, false, false},   // 1
      {1.0f, 8, 0, false, 1, false, true, false},     // 2
      {0.75f, 12, 1024, false, 1, true, true, true},  // 3: medium: a filtered shadow, normal maps, the finish
      {1.0f, 16, 1024, false, 2, true, true, true},   // 4: full resolution
      {1.0f, 16, 2048, true, 4, true, true, true},    // 5: high: a finer shadow map with softer edges
  };
  return kLevels[std::clamp(level, 0, 5)];
}

struct Renderer::Impl {
  TextEngine text;
  Painter painter{text};
  TextureCache textures;
  ScenePass scene{textures};
  PostPass post;
  gl::RenderTarget view;
  RenderStats stats;
  unsigned frames = 0;
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

const RenderStats& Renderer::stats() const { return impl_->stats; }

void Renderer::draw(Host& host, int width, int height, unsigned target) {
  Impl& im = *impl_;
  width = std::max(1, width);
  height = std::max(1, height);
  im.stats = {};
  im.text.beginFrame();
  QualitySettings q = qualitySettings(host.quality.level);
  im.stats.resolutionScale = q.resolutionScale;
  CameraView camera = findCamera(host, static_cast<float>(width) / static_cast<float>(height));
  if (camera.found) {
    int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * q.resolutionScale)));
    int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * q.resolutionScale)));
    im.view.ensure(sw, sh, true);
    im.scene.draw(host, camera, im.view, im.painter, im.stats);
    GLuint shown = im.view.color.get();
    const BlurEffect* blur = camera.entity->get<BlurEffect>();
    bool blurred = blur && blur->enabled;
    if (blurred) shown = im.post.blur(shown, sw, sh, blur->iterations, blur->blurSpread, im.stats.blurPasses);
    im.stats.finish = q.finish;
    if (q.finish)  // the blur leaves a quarter-size picture
      im.post.finish(shown, blurred ? std::max(1, sw / 4) : sw, blurred ? std::max(1, sh / 4) : sh, target, width,
                     height, static_cast<float>(++im.frames % 977));
    else
      im.post.copy(shown, target, width, height);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  im.painter.begin(width, height);
  drawGuiCommands(im.painter, im.textures, host.gui.lastRepaint(), host.gui.skin.defaultFontSize);
  drawRetainedUi(im.painter, im.textures, host);
  drawAds(im.painter, host);
  im.painter.end();
  im.stats.drawCalls2d = im.painter.drawCalls();
  gl::check("frame");
}

}  // namespace gloam
