/*
 * Paints the world's drawables and then the interface into one batcher, and hands the batches to
 * the device. The list of drawables is kept between frames and gathered again only when the
 * scene's revision changes, while its sort keys are read afresh for each frame. Without a main
 * view the interface is still drawn, over black.
 */
#include "engine/render/draw_scene.h"

#include <algorithm>

#include "engine/render/batcher.h"
#include "engine/render/drawable.h"
#include "engine/render/view.h"
#include "engine/run/log.h"
#include "engine/run/run.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace tg {
namespace {

// The drawables that are not part of the interface: by order, then from far to near, then in tree order.
class WorldDrawables {
 public:
  void Paint(Painter& painter, const Affine& toScreen) {
    Gather();
    for (Entry& entry : entries) {
      entry.order = entry.drawable->order;
      // Negated so that an ascending sort puts the farthest first: z 10 becomes -10 and is painted
      // before z 2, which becomes -2.
      entry.nearness = -entry.drawable->Self().Position().z;
    }
    // The list keeps its order from the last frame, so one pass often spares the sort. The tree
    // index makes each rank unique, so equal drawables cannot swap places.
    if (!std::ranges::is_sorted(entries, {}, &Entry::Rank)) std::ranges::sort(entries, {}, &Entry::Rank);
    for (const Entry& entry : entries) entry.drawable->Paint(painter, toScreen);
  }

 private:
  struct Entry {
    const Drawable* drawable;
    std::size_t treeIndex;
    int order = 0;
    float nearness = 0;

    std::tuple<int, float, std::size_t> Rank() const { return {order, nearness, treeIndex}; }
  };

  void Gather() {
    const Scene& scene = Scene::Current();
    if (revision == scene.Revision()) return;
    revision = scene.Revision();
    entries.clear();
    for (const Object* root : scene.Roots()) Gather(*root);
  }

  void Gather(const Object& object) {
    // This leaves out the whole subtree, not just the object.
    if (!object.Active() || object.InInterface()) return;
    for (const auto& component : object.Components()) {
      const auto* drawable = dynamic_cast<const Drawable*>(component.get());
      if (drawable && drawable->Running()) entries.push_back({drawable, entries.size()});
    }
    for (const Object* child : object.Children()) Gather(*child);
  }

  std::optional<std::uint64_t> revision;
  std::vector<Entry> entries;
};

}  // namespace

int DrawScene(GraphicsDevice& device) {
  Batcher& batcher = RunLocal<Batcher>();
  batcher.Begin(device, ScreenSize());
  const View* view = View::Main();
  if (view) Guarded([&] { RunLocal<WorldDrawables>().Paint(batcher, view->ToScreen()); });
  Guarded([&] { DrawCanvases(batcher); });
  device.Draw(ScreenSize(), view ? view->background : Color{0, 0, 0, 1}, batcher.Batches());
  return static_cast<int>(batcher.Batches().size());
}

}  // namespace tg
