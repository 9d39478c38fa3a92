#pragma once

#include "core/recycling_list/base_controller.h"
#include "data/sheets/passes_grow_config.h"
#include "home/passes/pass_row.h"

namespace tg {

// A row of the grow pass. It is reached with the unit level of its number, and its line follows the free claims.
class PassesGrowItem final : public RecyclingList::BaseCell<PassesGrowConfigExcelItem> {
 public:
  void Bind(Binder& bind) override;
  void UpdateContent(const PassesGrowConfigExcelItem& item) override;

 private:
  void ShowButtons();
  void ShowLine(bool isLast);
  void Claim(bool isPurchase);

  PassRow row;
  PassesGrowConfigExcelItem data;
};

// The recycling list of those rows, under a name that a template can use.
class PassesGrowItemController final : public RecyclingList::BaseController<PassesGrowConfigExcelItem> {};

}  // namespace tg
