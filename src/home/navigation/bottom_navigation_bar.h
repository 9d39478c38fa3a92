#pragma once

#include <array>
#include <string_view>
#include <typeinfo>

#include "core/singletons/mono_singleton.h"
#include "engine/render/sprite.h"

namespace tg {

class Button;

// The five tabs along the bottom of the screen, which switch between the pages. Three of them unlock with the game
// level; their locks and red points are looked at once a second, and whenever a tab is selected.
class BottomNavigationBar final : public MonoSingleton<BottomNavigationBar> {
 public:
  void Bind(Binder& bind) override;

  // Lays out the tabs and starts the refresh. The loading screen calls it once.
  void InitUI();
  // Slides the bar away. Selecting any tab brings it back.
  void HideBar();

  void ShowTalentPage();
  void ShowSpecialLevelPage();
  void ShowFightPage();
  void ShowPassportPage();
  void ShowStorePage();

 private:
  std::array<Button*, 5> Tabs() const;
  void Refresh();
  void RefreshTab(Button& tab, int unlockLevel, bool (*hasNews)());
  void ShowBar();
  void Select(Button& selected, std::string_view analyticsName, const std::type_info& page);

  Handle<Button> talentButton, specialLevelButton, fightButton, passportButton, storeButton;
  SpritePtr selectBg;
  float normal_width = 0;
  bool isShowing = true;
  float originPosY = 0;
};

}  // namespace tg
