/*
 * Lays out a long list with a few cells that change places as the view scrolls. Each scroll first
 * moves cells that have left the window to the other end, then creates cells where the window is
 * still uncovered. Indices and edges follow from the neighbouring cell, so the deque must stay in
 * index order without gaps. Cells may stand before the first or after the last item; they are
 * hidden but keep their place in the count.
 */
#include "core/recycling_list/controller.h"

#include <algorithm>

#include "engine/scene/binder.h"

namespace tg::RecyclingList {

void Controller::Bind(Binder& bind) {
  bind.Field("scrollDirection", scrollDirection);
  bind.Field("scrollReverse", scrollReverse);
  bind.Required("cellObject", cellObject);
  bind.Field("defaultCellSize", defaultCellSize);
  bind.Field("spacing", spacing);
  contentPadding.Bind(bind, "contentPadding");
  bind.Field("activePadding", activePadding);
}

void Controller::OnCreate() { SetUp(); }

// A list on a page that is still switched off may be given its items before it is created.
void Controller::SetUp() {
  // Both OnCreate and ReloadData come here; a second pass would connect the scroll handler twice.
  if (scrollRect) return;
  scrollRect = &Self().Require<ScrollView>();
  scrollRect->horizontal = Axis() == 0;
  scrollRect->onValueChanged.Connect(*this, [this](float) { OnScroll(); });

  Vec2 anchorMin(0, 0), anchorMax(1, 1), pivot(0, 1);
  // The content stretches across the list and is pinned to its starting side along it. A vertical
  // list that is not reversed gets anchors (0,1) to (1,1) and pivot (0,1), the top edge.
  anchorMin[Axis()] = anchorMax[Axis()] = pivot[Axis()] = Rising() ? 0 : 1;
  Object& content = *scrollRect->content;
  content.SetAnchors(anchorMin, anchorMax);
  content.SetPivot(pivot);
  content.SetAnchoredPosition({});
  content.SetExtraSize({});
}

float Controller::StartPadding() const {
  if (Axis() == 0) return Rising() ? contentPadding.left : contentPadding.right;
  return Rising() ? contentPadding.bottom : contentPadding.top;
}

// The sign makes the offset grow as the list moves on: a rightward list whose content stands at x
// = -300 has offset 300.
float Controller::ScrollOffset() const { return scrollRect->content->AnchoredPosition()[Axis()] * (Rising() ? -1 : 1); }

void Controller::ReloadData(bool isReset) {
  SetUp();
  Vec2 size;
  float& length = size[Axis()];
  length = Axis() == 0 ? contentPadding.left + contentPadding.right : contentPadding.top + contentPadding.bottom;
  // Ten items of 200 with spacing 20 and no padding give 2000 + 9 * 20 = 2180.
  for (int i = 0; i < ItemCount(); ++i) length += GetCellSize(i) + (i > 0 ? spacing : 0);
  length = std::max(length, Self().Size()[Axis()]);
  scrollRect->content->SetExtraSize(size);

  if (isReset) {
    for (const Placed& placed : cells) placed.cell->Self().Destroy();
    // Emptied before the position changes, so that a scroll callback finds no old cells to move.
    cells.clear();
    scrollRect->SetNormalizedPosition(Rising() ? 0 : 1);
  } else {
    UpdateCells();
  }
  // Called directly, so that the window is filled even if the scroll position did not change.
  OnScroll();
}

void Controller::OnScroll() {
  // Until the first reload there is nothing to fill.
  if (scrollRect->content->Size()[Axis()] <= 0) return;
  ReuseCells();
  FillCells();
  // Stored last, because ReuseCells needs the previous offset to tell the direction.
  scrollPosition = ScrollOffset();
}

void Controller::ReuseCells() {
  if (cells.empty()) return;
  const float delta = ScrollOffset() - scrollPosition;
  // With cells of 200, spacing 20 and no paddings, a window of 500 holds edges 0, 220 and 440. At
  // offset 210 the first cell, which ends at 200, moves to edge 660; back at 150 the window ends
  // at 650, and the cell returns to 0.
  while (delta > 0 && ActiveHeadEdge() >= CellsHeadEdge() + LengthOf(cells.front().cell->dataIndex)) {
    MoveCellFirstToLast();
  }
  while (delta < 0 && ActiveTailEdge() <= cells.back().edge) MoveCellLastToFirst();
}

void Controller::MoveCellFirstToLast() {
  // Attached before the old entry is popped: with a single cell, popping first would empty the
  // deque and restart at item 0.
  Attach(*cells.front().cell, End::Tail);
  cells.pop_front();
}

void Controller::MoveCellLastToFirst() {
  Attach(*cells.back().cell, End::Head);
  cells.pop_back();
}

void Controller::FillCells() {
  // The loops below go by distance and not by item count, so one item of 200 in a window of 500
  // also gets two hidden cells, at 220 and 440.
  if (cells.empty()) CreateCell(End::Tail);
  while (ActiveTailEdge() >= CellsTailEdge() + spacing) CreateCell(End::Tail);
  // A window that has only ever stood between rows needs one cell more when it first scrolls back.
  while (cells.front().cell->dataIndex > 0 && ActiveHeadEdge() < CellsHeadEdge() - spacing) CreateCell(End::Head);
}

void Controller::UpdateCells() {
  if (cells.empty()) return;
  int index = cells.front().cell->dataIndex;
  float edge = StartPadding();
  // Edges are summed afresh because item sizes may have changed. With cells of 200, spacing 20 and
  // no padding, index 2 starts at 440 and index -1 at -220.
  for (int i = 0; i < index; ++i) edge += LengthOf(i) + spacing;
  for (int i = index; i < 0; ++i) edge -= LengthOf(i) + spacing;
  for (Placed& placed : cells) {
    placed.edge = edge;
    UpdateCell(*placed.cell, index, edge);
    edge += LengthOf(index++) + spacing;
  }
}

void Controller::CreateCell(End end) {
  // If a default cell and its spacing added no length, the filling loops would never reach the
  // window's end.
  if (!cellObject || defaultCellSize + spacing <= 0) throw ContentError(Self().Path() + " has no cell to fill with");
  Object& content = *scrollRect->content;
  Object& copy = cellObject->Instantiate(&content);
  copy.SetAnchors(content.AnchorMin(), content.AnchorMax());
  Attach(copy.Require<Cell>(), end);
}

void Controller::Attach(Cell& cell, End end) {
  int index = 0;
  float edge = StartPadding();
  // Adding at the head needs a cell to be there already; an empty deque starts with item 0 at the
  // padding.
  if (end == End::Head) {
    index = cells.front().cell->dataIndex - 1;
    edge = CellsHeadEdge() - spacing - LengthOf(index);
  } else if (!cells.empty()) {
    index = cells.back().cell->dataIndex + 1;
    edge = CellsTailEdge() + spacing;
  }
  cells.insert(end == End::Head ? cells.begin() : cells.end(), {&cell, edge});
  UpdateCell(cell, index, edge);
}

void Controller::UpdateCell(Cell& cell, int index, float edge) {
  // Set even for a cell that gets hidden, as its neighbours' indices and its own length are
  // derived from it.
  cell.dataIndex = index;
  cell.Self().SetActive(HasItem(index));
  if (!HasItem(index)) return;

  const Rect content = scrollRect->content->Bounds();
  Rect area{content.min + Vec2(contentPadding.left, contentPadding.bottom),
            content.max - Vec2(contentPadding.right, contentPadding.top)};
  const int axis = Axis();
  // In a downward list whose content has its top at 0, edge 220 and length 200 give -420 to -220.
  area.min[axis] = Rising() ? content.min[axis] + edge : content.max[axis] - edge - LengthOf(index);
  area.max[axis] = area.min[axis] + LengthOf(index);
  // The size comes first, because SetLeft and SetBottom work from the cell's bounds.
  cell.Self().SetSize(area.Size());
  cell.SetLeft(area.min.x);
  cell.SetBottom(area.min.y);

  ShowItem(cell, index);
  RebuildLayout(cell.Self());
}

}  // namespace tg::RecyclingList
