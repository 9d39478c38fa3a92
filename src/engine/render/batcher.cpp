/*
 * Turns quads into screen-space vertices and appends them to batches that share a texture and a
 * clip. A coarse grid over the screen remembers the last batch to touch each cell, so a quad can
 * join an older batch without slipping under what was drawn there before. Begin must come first in
 * a frame, since it sets the device, the screen and the empty grid.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <glm/common.hpp>

namespace tg {
namespace {

std::uint8_t Byte(float share) { return static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f); }

void SetColors(Vertex& vertex, Color color, const Painter::State& state) {
  const float alpha = std::min(color.a * state.alpha, 1.0f);
  // The fill phase splits one alpha between two colors: at phase 0.25 and alpha 1, multiply gets
  // 0.75 of the corner's color and add gets 0.25 of the fill.
  const Color own = color * (alpha * (1 - state.fillPhase)), fill = state.fillColor * (alpha * state.fillPhase);
  // With premultiplied blending, light that covers nothing is added.
  vertex.multiply = {Byte(own.r), Byte(own.g), Byte(own.b), Byte(state.additive ? 0 : alpha)};
  vertex.add = {Byte(fill.r), Byte(fill.g), Byte(fill.b), Byte(state.grey)};
}

}  // namespace

void Batcher::Begin(GraphicsDevice& target, Vec2 screenSize) {
  device = &target;
  screen = {{}, screenSize};
  state = {};
  pixelScale = target.PictureWidth() / screenSize.x;
  for (Batch& batch : batches) {
    batch.texture.reset();
    batch.recolors = false;
    batch.vertices.clear();
  }
  used = 0;
  for (auto& row : topBatch) std::ranges::fill(row, 0);
}

void Batcher::Quad(const Texture& texture, const std::array<Corner, 4>& corners) {
  const auto clear = [&](const Corner& corner) { return corner.color.a * state.alpha <= 0; };
  if (std::ranges::all_of(corners, clear)) return;

  Vertex quad[4];
  for (int i = 0; i < 4; ++i) quad[i].position = state.transform.Point(corners[i].position);
  Rect bounds{quad[0].position, quad[0].position};
  for (const Vertex& vertex : quad)
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};

  const Rect seen = bounds.Intersection(state.clip ? state.clip->Intersection(screen) : screen);
  if (!(seen.min.x < seen.max.x && seen.min.y < seen.max.y)) return;
  // A clip that cuts nothing off is not passed on, which leaves the quad more batches to join.
  const bool cut = state.clip && bounds.Intersection(*state.clip) != bounds;

  for (int i = 0; i < 4; ++i) {
    if (i > 0 && corners[i].color == corners[i - 1].color) {
      quad[i].multiply = quad[i - 1].multiply;
      quad[i].add = quad[i - 1].add;
    } else {
      SetColors(quad[i], corners[i].color, state);
    }
    quad[i].uv = corners[i].uv;
  }
  device->Upload(texture);
  Batch& batch = BatchFor(texture, cut ? state.clip : std::nullopt, seen);
  batch.recolors |= state.grey || state.fillPhase > 0;
  batch.vertices.insert(batch.vertices.end(), std::begin(quad), std::end(quad));
}

Batch& Batcher::BatchFor(const Texture& texture, const std::optional<Rect>& clip, Rect bounds) {
  const glm::ivec2 lastCell(kColumns - 1, kRows - 1);
  const Vec2 toCells = Vec2(kColumns, kRows) / screen.max;
  const glm::ivec2 from = glm::min(glm::ivec2(bounds.min * toCells), lastCell);
  // A quad that reaches the right edge gives column 48, one past the last, so it is held to 47.
  const glm::ivec2 to = glm::min(glm::ivec2(bounds.max * toCells), lastCell);

  // The search starts at the highest batch in the quad's cells, as any earlier one would be
  // painted beneath it. With buttons in batch 0 and labels in batch 1, a button on untouched cells
  // starts at 0 and joins it; its label starts at 0 too, and moves on to 1.
  std::size_t index = 0;
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) index = std::max<std::size_t>(index, topBatch[y][x]);
  }
  // A quad that needs no clip does not mind one that it lies within.
  const auto suits = [&](const Batch& batch) {
    if (batch.texture != texture.uploaded) return false;
    return batch.clip == clip || (!clip && bounds.Intersection(*batch.clip) == bounds);
  };
  while (index < used && !suits(batches[index])) ++index;
  if (index == used) {
    if (++used > batches.size()) batches.emplace_back();
    batches[index].texture = texture.uploaded;
    batches[index].clip = clip;
  }
  for (int y = from.y; y <= to.y; ++y) std::fill(&topBatch[y][from.x], &topBatch[y][to.x] + 1, index);
  return batches[index];
}

}  // namespace tg
