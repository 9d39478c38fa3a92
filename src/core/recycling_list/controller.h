#pragma once

#include <deque>

#include "core/recycling_list/base_cell.h"
#include "engine/scene/template.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace tg::RecyclingList {

TG_ENUM(Direction, Vertical, Horizontal);

// The geometry of a recycling list, which knows of its items only how many there are; derive from BaseController.
// It sits beside a ScrollView and keeps just the cells that cover the window, moving them from one end to the other.
// An edge is a distance from the content's start: its top or left, or the opposite side when reversed.
class Controller : public Component {
 public:
  void Bind(Binder& bind) override;

  // With a reset the cells are built anew from the first item; without, they are refreshed where they are.
  void ReloadData(bool isReset);

  Direction scrollDirection = Direction::Vertical;
  bool scrollReverse = false;
  TemplatePtr cellObject;
  float defaultCellSize = 200, spacing = 20;
  Padding contentPadding;
  float activePadding = 0;  // How far beyond the window cells are kept.

 protected:
  void OnCreate() override;
  // Asked only about items that exist. The hidden cells beyond them have the default size.
  virtual float GetCellSize(int /*index*/) const { return defaultCellSize; }

 private:
  enum class End { Head, Tail };

  virtual int ItemCount() const = 0;
  virtual void ShowItem(Cell& cell, int index) = 0;

  void SetUp();
  void OnScroll();
  void ReuseCells();
  void MoveCellFirstToLast();
  void MoveCellLastToFirst();
  void FillCells();
  void UpdateCells();
  void CreateCell(End end);
  void Attach(Cell& cell, End end);
  void UpdateCell(Cell& cell, int index, float edge);

  int Axis() const { return scrollDirection == Direction::Horizontal ? 0 : 1; }
  // Whether the list runs the way its axis grows: rightwards or upwards.
  bool Rising() const { return (Axis() == 0) != scrollReverse; }
  bool HasItem(int index) const { return index >= 0 && index < ItemCount(); }
  float LengthOf(int index) const { return HasItem(index) ? GetCellSize(index) : defaultCellSize; }
  float StartPadding() const;
  float ScrollOffset() const;
  float ActiveHeadEdge() const { return ScrollOffset() - activePadding; }
  float ActiveTailEdge() const { return ScrollOffset() + Self().Size()[Axis()] + activePadding; }
  float CellsHeadEdge() const { return cells.front().edge; }
  float CellsTailEdge() const { return cells.back().edge + LengthOf(cells.back().cell->dataIndex); }

  struct Placed {
    Handle<Cell> cell;
    float edge;
  };

  Handle<ScrollView> scrollRect;
  float scrollPosition = 0;  // The offset that was handled last.
  std::deque<Placed> cells;
};

}  // namespace tg::RecyclingList
