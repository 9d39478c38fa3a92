/*
 * Fills the run's tuning numbers from the global table, after setting the number locale and
 * registering the source of hero names. The order matters: saved values are mended last, once the
 * defaults and limits are in place.
 */
#include "data/game_constant.h"

#include <algorithm>
#include <clocale>

#include "core/resources/resource_loader.h"
#include "core/resources/resource_loader_config.h"
#include "data/game_facts.h"
#include "data/global_excel_data.h"
#include "data/store/comma_list.h"
#include "data/store/mend.h"

namespace tg {
namespace {

// Looks the row up at each call, so registering this object loads no table.
class HeroTableNames final : public HeroNames {
  std::string TemplateName(int unitLevel) const override {
    return ColumnOf(GlobalExcelData::GetHeroConfig(unitLevel), &HeroConfigExcelItem::Template);
  }
  std::string IconName(int unitLevel) const override {
    return ColumnOf(GlobalExcelData::GetHeroConfig(unitLevel), &HeroConfigExcelItem::Icon);
  }
};

}  // namespace

void GameConstant::SetDefaultValue() {
  LoadSetting();
  ResourceLoaderConfig::Instance().IsEditorLoadAsset = false;
  Provide<HeroNames>(std::make_shared<HeroTableNames>());
  RunLocal<GameFacts>().PassOnNoAdsFlag();

  const auto global = GlobalExcelData::GetGlobalConfig;
  DefaultCoinCount() = global("DefaultCoin");
  DefaultDiamondCount() = global("DefaultDiamond");
  DefaultProp1Count() = global("DefaultProp1");
  DefaultProp2Count() = global("DefaultProp2");
  DefaultProp3Count() = global("DefaultProp3");
  DefaultProp4Count() = global("DefaultProp4");
  MaxMergeLevel() = global("MaxMergeLevel");
  MaxGameLevel() = global("MaxGameLevel");
  AirDropRefreshTime() = global("AirDropRefreshTime");

  std::vector<int> board(SlotCount);
  // The clamp keeps a table value outside 0 to 12 from writing past the board. A value of 2 gives
  // 1,1 and then ten zeros.
  std::fill_n(board.begin(), std::clamp(global("DefaultLensor"), 0, SlotCount), 1);
  DefaultStageData() = ToCommaList(board);

  MendSavedValues();
}

// Changes the numeric category only, but for the whole process.
void GameConstant::SetDefaultCulture() { std::setlocale(LC_NUMERIC, localCultureInfo); }

}  // namespace tg
