/*
 * Gives tests a working board with a small, regular price table in place of the shipped one.
 * MakeBoard installs the table, the level cap and the facts, saves the slot levels, and creates
 * the manager last, so that it finds all of them in place.
 */
#pragma once

#include "data/game_constant.h"
#include "data/game_facts.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/scene/object.h"
#include "home/board/merge_manager.h"
#include "support/run_test.h"
#include "support/tables.h"

namespace tg {

// A board without a view. A unit of level L costs 1000 L coins or 10 diamonds, and earns 10 L.
class BoardTest : public RunTest {
 protected:
  MergeManager& MakeBoard(std::vector<int> levels) {
    std::vector<ShopLensorConfigExcelItem> rows;
    for (int level = 1; level <= 12; ++level) {
      rows.push_back({.Id = level,
                      .PriceCoin = std::to_string(1000 * level),
                      .PriceGem = 10,
                      .CoinProfit = std::to_string(10 * level),
                      .CoinIncreace = 0.25f,
                      .GemIncreace = 0.5f});
    }
    UseTable<ShopLensorConfigExcelData>(std::move(rows));
    GameConstant::MaxMergeLevel() = 12;
    Provide<GameFacts>(std::make_shared<Facts>());
    LocalData::SetSlotItemLevels(std::move(levels));
    return Object::Create("MergeManager").Add<MergeManager>();
  }

 private:
  // Answers from the live board, so slot levels can be asked for only once MakeBoard has created
  // the manager.
  struct Facts : GameFacts {
    std::vector<int> SlotLevels() const override { return MergeManager::Instance().SlotLevels(); }
  };
};

}  // namespace tg
