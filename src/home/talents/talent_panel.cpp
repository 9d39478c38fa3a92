#include "home/talents/talent_panel.h"

#include <algorithm>

#include "battle/director/game_manager.h"
#include "core/pools/pool_manager.h"
#include "core/resources/required.h"
#include "data/game_constant.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "home/talents/talent_bubble.h"
#include "home/talents/talent_item.h"
#include "home/talents/talent_level_root.h"
#include "home/talents/talent_scroll_rect.h"

namespace tg {
namespace {

constexpr float kBubbleSeconds = 0.2f, kBubbleLift = 70;
// The backgrounds start this far below the content, so that pulling its end shows no gap.
constexpr float kBackgroundOverhang = 1000;

// Repeats the picture upwards, each copy as wide as the object.
void TileAtFullWidth(Image& image) {
  if (image.sprite) image.tileSize = image.sprite->size * (image.Self().Size().x / image.sprite->size.x);
}

}  // namespace

void TalentPanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("scrollView", scrollView);
  bind.Field("bgBottom", bgBottom);
  bind.Field("bgTop", bgTop);
  bind.Field("talentBubble", talentBubble);
  bind.Field("spacingY", spacingY);
}

void TalentPanel::OnInit() {
  scrollView->beginDragCallBack = [this] {
    tween::KillAll(Content());
    HideBubble();
  };
  talentConfig = &GlobalExcelData::GetTalentConfig();
  levelTemplate = RequiredItem("TalentLevelRoot");
}

void TalentPanel::OnShow(const PanelArgs&) {
  ReturnLevelRoots();
  ReadRecords();
  for (int level = 1; level <= std::ssize(*talentConfig); ++level) {
    Object& object = PoolManager::Instance().SpawnRow(levelTemplate, Content());
    object.name = "TalentLevel" + std::to_string(level);
    levelRoots[level] = &object.Require<TalentLevelRoot>();
    levelRoots[level]->Init(*this, *GlobalExcelData::GetTalentConfigByLevel(level));
    object.SetSiblingIndex(0);
  }
  bgBottom->Self().SetSiblingIndex(0);
  SizeTopBackground(false);
  Content().Require<ColumnLayout>().Arrange();
  TileAtFullWidth(*bgBottom);
  TileAtFullWidth(*bgTop);
  ScrollToProgress();
}

void TalentPanel::OnClose() {
  PanelBase::OnClose();
  GameManager::Instance().UpdateHeroTalentValue();
  ReturnLevelRoots();
}

void TalentPanel::ReturnLevelRoots() {
  if (!levelRoots.empty()) PoolManager::Instance().DeactivatePool(levelTemplate);
  levelRoots.clear();
}

TalentItem* TalentPanel::GetTalentItemByLevel(int level, TalentType type) const {
  const auto root = levelRoots.find(level);
  return root == levelRoots.end() ? nullptr : root->second->GetTalentItemByType(type);
}

void TalentPanel::ToggleBubble(TalentItem& item) {
  if (isBubbleShowing && talentBubble->Shows(item)) return HideBubble();
  isBubbleShowing = true;
  Object& bubble = talentBubble->Self();
  bubble.SetActive(true);
  tween::KillAll(bubble);
  tween::ScaleTo(bubble, 1, kBubbleSeconds);
  talentBubble->Show(item);
  const float levelCentre = (item.level - 0.5f) * spacingY * kMainTalentsPerLevel + BottomPadding();
  bubble.SetAnchoredPosition(Vec2(item.Self().LocalPosition()) + Vec2(0, levelCentre + kBubbleLift));
  RevealBubble();
}

// Over a node near the top, the bubble and its button would lie outside the window.
void TalentPanel::RevealBubble() {
  const Object& bubble = talentBubble->Self();
  const float top = Content().AnchoredPosition().y + bubble.AnchoredPosition().y + bubble.Size().y;
  const float excess = top - scrollView->Self().Size().y;
  tween::KillAll(Content());
  if (excess > 0) tween::MoveY(Content(), Content().LocalPosition().y - excess, kBubbleSeconds);
}

void TalentPanel::HideBubble() {
  isBubbleShowing = false;
  Object& bubble = talentBubble->Self();
  tween::KillAll(bubble);
  tween::ScaleTo(bubble, 0, kBubbleSeconds).Then([&bubble] { bubble.SetActive(false); });
}

void TalentPanel::OnTalentBought(TalentNode node) {
  ReadRecords();
  levelRoots.at(node.level)->Evaluate();
  if (const auto next = levelRoots.find(NextTalent(node).level); next != levelRoots.end()) next->second->Evaluate();
  SizeTopBackground(true);
}

void TalentPanel::ReadRecords() {
  records = LocalData::GetAllTalentLevelDatas();
  currentTalentLevel = static_cast<int>(records.size());
  currentTalentCount = BoughtMainTalents(records);
}

void TalentPanel::SizeTopBackground(bool animated) {
  Object& daylight = bgTop->Self();
  daylight.SetActive(currentTalentLevel > 0);
  const float height = (currentTalentCount - 0.5f) * spacingY + BottomPadding() + kBackgroundOverhang;
  const Vec2 size(daylight.Size().x, height);
  tween::KillAll(daylight);
  if (animated) {
    tween::SizeTo(daylight, size, 0.3f);
  } else {
    daylight.SetSize(size);
  }
}

void TalentPanel::ScrollToProgress() {
  int nodesBelow = std::max(currentTalentCount - 2, 0);
  if (nodesBelow == kMainTalentsPerLevel * GameConstant::MaxMergeLevel() - 2) --nodesBelow;
  Content().SetAnchoredPosition({Content().AnchoredPosition().x, static_cast<float>(-nodesBelow * spacingY)});
}

Object& TalentPanel::Content() const { return *scrollView->content; }
float TalentPanel::BottomPadding() const { return Content().Require<ColumnLayout>().padding.bottom; }

}  // namespace tg
