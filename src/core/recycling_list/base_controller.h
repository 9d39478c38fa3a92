#pragma once

#include <vector>

#include "core/recycling_list/controller.h"

namespace tg::RecyclingList {

// A recycling list of items of type T, whose cell template carries a BaseCell<T>.
template <class T>
class BaseController : public Controller {
 public:
  const std::vector<T>& CellData() const { return cellData; }
  // Replaces the items and starts again from the first.
  void SetCellData(std::vector<T> items) {
    cellData = std::move(items);
    ReloadData(true);
  }

 private:
  int ItemCount() const final { return static_cast<int>(cellData.size()); }
  void ShowItem(Cell& cell, int index) final { dynamic_cast<BaseCell<T>&>(cell).UpdateContent(cellData[index]); }

  std::vector<T> cellData;
};

}  // namespace tg::RecyclingList
