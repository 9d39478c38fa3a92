#pragma once

#include "core/recycling_list/base_controller.h"
#include "home/passes/pass_row.h"

namespace tg {

// A row of the season pass. It is reached with season points, is claimed in any order and may lack a free reward.
class PassesSeasonItem final : public RecyclingList::BaseCell<PassesSeasonConfigExcelItem> {
 public:
  void Bind(Binder& bind) override;
  void UpdateContent(const PassesSeasonConfigExcelItem& item) override;

 private:
  bool Offers(bool isPurchase) const;
  bool CanClaim(bool isPurchase) const;
  void ShowButtons();
  void Claim(bool isPurchase);

  PassRow row;
  Handle<Object> trans_RewardFree;
  PassesSeasonConfigExcelItem data;
};

// The recycling list of those rows, under a name that a template can use.
class PassesSeasonItemController final : public RecyclingList::BaseController<PassesSeasonConfigExcelItem> {};

}  // namespace tg
