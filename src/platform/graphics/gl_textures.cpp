#include "platform/graphics/gl_textures.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include "engine/run/log.h"
#include "platform/graphics/png.h"

namespace tg {
namespace {

constexpr std::size_t kBudget = 64 << 20;

// Returns the bytes that the page takes, with its mipmaps.
std::size_t FillFromFile(const Texture& texture) {
  Pixels pixels{1, 1, {0, 0, 0, 0}};
  // A damaged page is reported once and stays empty.
  Guarded([&] { pixels = DecodePng(texture.png, texture.path); });
  for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
    for (std::size_t channel = i; channel < i + 3; ++channel) {
      pixels.rgba[channel] = (pixels.rgba[channel] * pixels.rgba[i + 3] + 127) / 255;
    }
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  // The oldest drivers have mipmaps only for sides that are powers of two.
  const bool mipmapped = glGetError() == GL_NO_ERROR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  return pixels.rgba.size() * 4 / 3;
}

void FillBlank(int side) {
  const std::vector<std::uint8_t> blank(side * side * 2);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, side, side, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, blank.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void Apply(const Texture::Patch& patch) {
  std::vector<std::uint8_t> texels;
  texels.reserve(patch.coverage.size() * 2);
  for (const std::uint8_t coverage : patch.coverage) texels.insert(texels.end(), 2, coverage);
  glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                  texels.data());
}

}  // namespace

struct GlTextures::Page {
  ~Page() { Free(); }
  void Free() {
    if (!owner.expired()) glDeleteTextures(1, &name);
    name = 0;
    bytes = 0;
  }

  std::weak_ptr<void> owner;
  GLuint name = 0;
  std::size_t bytes = 0;
  std::uint64_t lastFrame = 0;
};

void GlTextures::Upload(const Texture& texture) {
  const bool fromFile = texture.side == 0;
  if (!texture.uploaded) {
    const auto page = std::make_shared<Page>();
    page->owner = alive;
    if (fromFile) filePages.push_back(page);
    texture.uploaded = page;
  }
  Page& page = *static_cast<Page*>(texture.uploaded.get());
  page.lastFrame = frame;
  if (!page.name) {
    glGenTextures(1, &page.name);
    Bind(texture.uploaded);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (fromFile) {
      page.bytes = FillFromFile(texture);
    } else {
      FillBlank(texture.side);
    }
    malloc_trim(0);  // Or the heap would keep the room that the picture took on its way.
  }
  if (texture.patches.empty()) return;
  Bind(texture.uploaded);
  for (const Texture::Patch& patch : texture.patches) Apply(patch);
  texture.patches.clear();
}

void GlTextures::Bind(const std::shared_ptr<void>& uploaded) {
  glBindTexture(GL_TEXTURE_2D, static_cast<const Page*>(uploaded.get())->name);
}

void GlTextures::EndFrame() {
  std::erase_if(filePages, [](const auto& page) { return page.expired(); });
  std::size_t total = 0;
  Page* stalest = nullptr;
  for (const auto& held : filePages) {
    Page* page = held.lock().get();
    total += page->bytes;
    if (page->name && page->lastFrame < (stalest ? stalest->lastFrame : frame)) stalest = page;
  }
  if (total > kBudget && stalest) stalest->Free();
  ++frame;
}

}  // namespace tg
