// GL textures made from the host's decoded textures, once each.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/gl.h"

namespace gloam {

struct Texture;

class TextureCache {
 public:
  // 0 for a null or empty texture.
  GLuint get(const Texture* t);

 private:
  // Keyed by address and path: a renderer may outlive one host's assets.
  std::map<std::pair<const Texture*, std::string>, gl::TextureName> textures_;
};

}  // namespace gloam
