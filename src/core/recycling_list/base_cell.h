#pragma once

#include "engine/scene/object.h"

namespace tg::RecyclingList {

// What every cell has, whatever it shows. The edges are in the space of the list's content; setting one moves the cell.
class Cell : public Component {
 public:
  float Width() const { return Self().Size().x; }
  float Height() const { return Self().Size().y; }
  void SetWidth(float width) { Self().SetSize({width, Height()}); }
  void SetHeight(float height) { Self().SetSize({Width(), height}); }

  float Left() const { return Self().LocalPosition().x + Self().Bounds().min.x; }
  float Right() const { return Left() + Width(); }
  float Bottom() const { return Self().LocalPosition().y + Self().Bounds().min.y; }
  float Top() const { return Bottom() + Height(); }
  void SetLeft(float x) { Self().SetLocalX(x - Self().Bounds().min.x); }
  void SetRight(float x) { SetLeft(x - Width()); }
  void SetBottom(float y) { Self().SetLocalY(y - Self().Bounds().min.y); }
  void SetTop(float y) { SetBottom(y - Height()); }

  int dataIndex = -1;
};

// The component on the root of a cell template. One cell shows many items in turn, so it must set all that it shows.
template <class T>
class BaseCell : public Cell {
 public:
  virtual void UpdateContent(const T& item) = 0;
};

}  // namespace tg::RecyclingList
