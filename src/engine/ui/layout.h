#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/object.h"

namespace tg {

class Text;

struct Padding {
  // Reads one number for all sides, or [left, top, right, bottom].
  void Bind(Binder& bind, std::string_view field);

  float left = 0, top = 0, right = 0, bottom = 0;
};

// Places the active children of its object, every frame after the tweens. Their scale does not count, so they may pulse
// without moving their neighbours. A child with an IgnoreLayout is left alone.
class LayoutGroup : public Component {
 public:
  void Bind(Binder& bind) override;

  // Lays it out now, after those children whose size follows from their own layout.
  void Arrange();

  Padding padding;
  Vec2 align{0.5f, 0.5f};   // Where the children go when there is room to spare, as a pivot would say it.
  bool fitContent = false;  // The object takes the length of its children: a row their width, the others their height.

 protected:
  struct Item {
    Object* object;
    Text* text;
    LayoutGroup* group;
  };

  void OnEnable() override;
  void OnDisable() override;
  virtual void Place() = 0;

  // Fits the object along the axis if it is to, and returns the room for content of that size.
  Rect Fit(Vec2 contentSize, int axis);
  static void PutAt(Object& child, Vec2 bottomLeft);

  std::vector<Item> items;

 private:
  void Gather();

  std::uint64_t gatheredAt = -1;
};

// Children one after the other, each in its own size. In a row, a text takes the width of its words.
class LineLayout : public LayoutGroup {
 public:
  void Bind(Binder& bind) override;

  float spacing = 0;

 protected:
  explicit LineLayout(int axis) : axis(axis) {}

 private:
  void Place() override;

  const int axis;
};

// A line from left to right.
class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

// A line from top to bottom.
class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

// Cells of one size, row by row from the top. Each row is aligned by itself, so a short last one can be centred.
class GridLayout final : public LayoutGroup {
 public:
  void Bind(Binder& bind) override;

  int columns = 4;
  Vec2 cellSize{100, 100}, spacing;

 private:
  void Place() override;
};

// Keeps its object out of its parent's layout.
class IgnoreLayout final : public Component {};

// Lays out every group on and below the object at once, for code that needs the result in this frame.
void RebuildLayout(const Object& object);

}  // namespace tg
