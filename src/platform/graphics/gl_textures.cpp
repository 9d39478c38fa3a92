/*
 * Keeps a GL texture for each Texture that is uploaded, behind an opaque pointer that the Texture
 * itself owns. Upload creates or refills it and stamps it with the current frame, Bind selects it
 * for drawing, and EndFrame may free one page that went unused. Only pages read from a file are
 * listed for freeing, because they can be decoded again; one built up from patches could not be,
 * since its patches are cleared once applied.
 */
#include "platform/graphics/gl_textures.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include "engine/render/page_bands.h"
#include "engine/run/log.h"

namespace tg {
namespace {

// 64 MiB, counted over the pages from files alone.
constexpr std::size_t kBudget = 64 << 20;

// Returns the bytes that the page takes, with its mipmaps.
std::size_t FillFromFile(const Texture& texture) {
  std::size_t bytes = 0;
  for (PageBands band(texture.packed, texture.path); band.Next(); bytes += band.rgba.size()) {
    // A band at the top begins a new mipmap level, so room for the whole level is made before its
    // strips are filled in.
    if (band.top == 0) {
      glTexImage2D(GL_TEXTURE_2D, band.level, GL_RGBA, band.width, band.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glTexSubImage2D(GL_TEXTURE_2D, band.level, 0, band.top, band.width, band.rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    band.rgba.data());
  }
  // The oldest drivers have mipmaps only for sides that are powers of two.
  const bool mipmapped = glGetError() == GL_NO_ERROR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  return bytes;
}

void FillBlank(int side) {
  // Two bytes a texel, brightness and alpha, all zero and so transparent.
  const std::vector<std::uint8_t> blank(side * side * 2);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, side, side, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, blank.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void Apply(const Texture::Patch& patch) {
  std::vector<std::uint8_t> texels;
  texels.reserve(patch.coverage.size() * 2);
  // The coverage serves as both brightness and alpha, which makes premultiplied white that a
  // vertex colour can tint.
  for (const std::uint8_t coverage : patch.coverage) texels.insert(texels.end(), 2, coverage);
  glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                  texels.data());
}

}  // namespace

struct GlTextures::Page {
  ~Page() { Free(); }
  void Free() {
    // The owner expires with GlTextures, and after that no GL call may be made.
    if (!owner.expired()) glDeleteTextures(1, &name);
    // A name of 0 tells Upload to fill the page again.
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
  // A side of 0 marks a page that comes from a file.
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
    // A damaged page is reported once and stays empty.
    if (fromFile) Guarded([&] { page.bytes = FillFromFile(texture); });
    // Covers new pages for patches as well as files that failed. The latter get a single texel,
    // and since the page now has a name, the file is not tried again at the next upload.
    if (page.bytes == 0) FillBlank(std::max(texture.side, 1));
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
    // Starting from the current frame spares the pages just used. At frame 10, of pages last used
    // at 10, 7 and 9, the one from 7 is chosen.
    if (page->name && page->lastFrame < (stalest ? stalest->lastFrame : frame)) stalest = page;
  }
  // At most one page goes per frame, so a large excess is worked off over several.
  if (total > kBudget && stalest) {
    stalest->Free();
    malloc_trim(0);  // In software the page was on the heap, which would keep the room.
  }
  ++frame;
}

}  // namespace tg
