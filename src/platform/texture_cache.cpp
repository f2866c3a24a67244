// GL textures of host textures, uploaded with mipmaps on first use.
#include "platform/texture_cache.h"

#include "host/content/assets.h"

namespace gloam {

// Turns a decoded host texture into a mipmapped GL texture the first time it is asked for, and
// returns the stored name on later calls with the same address and path.
GLuint TextureCache::get(const Texture* t) {
  // The casts make the byte count a size_t product; a 2 by 2 texture needs 16 bytes. glTexImage2D
  // reads that many from rgba, so a shorter buffer would be read past its end.
  if (!t || t->width <= 0 || t->height <= 0 ||
      t->rgba.size() < static_cast<std::size_t>(t->width) * static_cast<std::size_t>(t->height) * 4)
    return 0;
  auto key = std::make_pair(t, t->path);
  auto found = textures_.find(key);
  if (found != textures_.end()) return found->second.get();
  gl::TextureName name = gl::newTexture();
  glBindTexture(GL_TEXTURE_2D, name.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width, t->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t->rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // Read before the move below gives the texture to the map.
  GLuint id = name.get();
  textures_.emplace(key, std::move(name));
  return id;
}

}  // namespace gloam
