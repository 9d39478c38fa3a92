/*
 * Places children in rows, columns and grids. Enabled groups register in RunningLayouts, which
 * arranges each of them in the layout phase. Arrange collects the children if the scene has
 * changed, lays out nested groups that fit their content, and calls Place. Place adds up the
 * content's size, gets the room for it from Fit, and puts each child there with PutAt.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/run/run.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"

namespace tg {
namespace {

struct RunningLayouts {
  RunningLayouts() {
    Run::Current().Every(Phase::Layout, [this] {
      std::erase_if(groups, [](const LayoutGroup* group) { return !group; });
      for (LayoutGroup* group : groups) group->Arrange();
    });
  }

  std::vector<Handle<LayoutGroup>> groups;
};

}  // namespace

void Padding::Bind(Binder& bind, std::string_view field) {
  const Value* value = bind.Data(field);
  if (!value) return;
  // A single number answers for every index. In a list, the order is left, top, right, bottom.
  const auto side = [&](std::size_t i) { return (value->kind == Value::Kind::List ? (*value)[i] : *value).AsFloat(); };
  *this = {side(0), side(1), side(2), side(3)};
}

void LayoutGroup::Bind(Binder& bind) {
  padding.Bind(bind, "padding");
  bind.Field("align", align);
  bind.Field("fitContent", fitContent);
}

void LayoutGroup::OnEnable() { RunLocal<RunningLayouts>().groups.emplace_back(this); }

void LayoutGroup::OnDisable() {
  std::erase_if(RunLocal<RunningLayouts>().groups, [this](const LayoutGroup* group) { return group == this; });
}

void LayoutGroup::Gather() {
  // Items hold plain pointers, so they are reused only while the scene's revision stays the same.
  // A group that is not running gathers anew on each Arrange.
  gatheredAt = Scene::Current().Revision();
  items.clear();
  for (Object* child : Self().Children()) {
    if (!child->ActiveSelf() || child->Get<IgnoreLayout>()) continue;
    items.push_back({child, child->Get<Text>(), child->Get<LayoutGroup>()});
  }
}

void LayoutGroup::Arrange() {
  if (!Enabled()) return;
  if (gatheredAt != Scene::Current().Revision() || !Running()) Gather();
  // Inner groups go first, because Place reads their sizes. The other way round, this group would
  // be placed by the sizes of the last layout.
  for (const Item& item : items) {
    if (item.group && item.group->fitContent) item.group->Arrange();
  }
  Place();
}

Rect LayoutGroup::Fit(Vec2 contentSize, int axis) {
  const Vec2 before(padding.left, padding.bottom), after(padding.right, padding.top);
  if (fitContent) {
    Vec2 size = Self().Size();
    size[axis] = (before + contentSize + after)[axis];
    Self().SetSize(size);
  }
  // The spare room is shared out by align. A width of 300 with 10 of padding on each side and
  // content of 200 leaves 80, so at 0.5 the content starts 50 from the left. Content that is too
  // large makes the spare room negative and sticks out by the same shares.
  const Vec2 min = Self().Bounds().min + before + (Self().Size() - before - after - contentSize) * align;
  return {min, min + contentSize};
}

// A position is that of the pivot. A child 100 wide with a centred pivot has its bounds start at
// -50, so it is placed 50 to the right of the corner.
void LayoutGroup::PutAt(Object& child, Vec2 bottomLeft) { child.SetLocalPosition(bottomLeft - child.Bounds().min); }

void LineLayout::Bind(Binder& bind) {
  LayoutGroup::Bind(bind);
  bind.Field("spacing", spacing);
}

void LineLayout::Place() {
  const int across = 1 - axis;
  Vec2 total;
  for (const Item& item : items) {
    Vec2 size = item.object->Size();
    if (item.text && axis == 0) {
      // Rounded up, so that the width is never less than the words need.
      size[axis] = std::ceil(item.text->PreferredSize()[axis]);
      item.object->SetSize(size);
    }
    // Spacing counts between items only: three of 100 with a spacing of 10 make 320.
    total[axis] += size[axis] + (&item == &items.front() ? 0 : spacing);
    total[across] = std::max(total[across], size[across]);
  }

  const Rect room = Fit(total, axis);
  float done = 0;
  for (const Item& item : items) {
    const Vec2 size = item.object->Size();
    Vec2 corner = room.min + (total - size) * align;
    // A column fills from the top down, but PutAt wants the bottom corner, so the item's own
    // height is taken off too.
    corner[axis] = axis == 0 ? room.min.x + done : room.max.y - done - size.y;
    PutAt(*item.object, corner);
    done += size[axis] + spacing;
  }
}

void GridLayout::Bind(Binder& bind) {
  LayoutGroup::Bind(bind);
  if (const Value* value = bind.Data("columns")) {
    columns = value->AsInt();
    // Place divides by the number of columns.
    if (columns < 1) value->Fail("a grid needs at least one column");
  }
  bind.Field("cellSize", cellSize);
  bind.Field("spacing", spacing);
}

void GridLayout::Place() {
  const int count = static_cast<int>(items.size());
  const Vec2 pitch = cellSize + spacing;
  // Rounds the rows up: 10 items in 4 columns need 3. The width is that of all columns, even when
  // there are fewer items.
  const Vec2 cells(columns, (count + columns - 1) / columns);
  // An empty grid has no rows, and its height would be minus the spacing without the lower bound
  // of zero.
  const Rect room = Fit(glm::max(cells * pitch - spacing, Vec2()), 1);
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // Cells left empty in this row, which is 0 for all but the last. With 10 items in 4 columns
    // the last row lacks 2, and an align of 0.5 shifts it by one pitch.
    const int missing = std::max((row + 1) * columns - count, 0);
    items[i].object->SetSize(cellSize);
    PutAt(*items[i].object,
          {room.min.x + (i % columns + missing * align.x) * pitch.x, room.max.y - row * pitch.y - cellSize.y});
  }
}

void RebuildLayout(const Object& object) {
  for (LayoutGroup* group : object.GetAllInChildren<LayoutGroup>()) group->Arrange();
}

}  // namespace tg
