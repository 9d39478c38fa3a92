#include "home/talents/talent_panel.h"

#include <algorithm>

#include "battle/director/game_manager.h"
#include "core/pools/pool_manager.h"
#include "core/resources/required.h"
#include "data/game_constant.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "home/talents/talent_bubble.h"
#include "home/talents/talent_item.h"
#include "home/talents/talent_level_root.h"
#include "home/talents/talent_scroll_rect.h"

namespace tg {
namespace {

constexpr float kBubbleSeconds = 0.2f, kBubbleLift = 70;
// Kept clear above a node that is brought into view, for its red point and some of its rays.
constexpr float kNodeClearance = 40;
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
  bind.Field("header", header);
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
  bubble.SetAnchoredPosition(Vec2(item.Self().LocalPosition()) + Vec2(0, LevelCentre(item.level) + kBubbleLift));
  // Over a node near the top, the bubble and its button would lie under the header.
  BringDown(bubble.AnchoredPosition().y + bubble.Size().y);
}

float TalentPanel::LevelCentre(int level) const {
  return (level - 0.5f) * spacingY * kMainTalentsPerLevel + BottomPadding();
}

// Moves the tree down until that height above the foot of its content lies below the header.
void TalentPanel::BringDown(float top) {
  const float excess = Content().AnchoredPosition().y + top - HeaderEdge();
  tween::KillAll(Content());
  if (excess > 0) tween::MoveY(Content(), Content().LocalPosition().y - excess, kBubbleSeconds);
}

// How high above the foot of the list the part of it that can be seen ends.
float TalentPanel::HeaderEdge() const {
  const Object& list = scrollView->Self();
  const float edge = list.World().Inverse().Point(ScreenBounds(*header).min).y - list.Bounds().min.y;
  return std::min(edge, list.Size().y);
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
  const TalentNode next = NextTalent(node);
  const auto nextRoot = levelRoots.find(next.level);
  if (nextRoot != levelRoots.end()) nextRoot->second->Evaluate();
  SizeTopBackground(true);
  // The next node up the trunk is the one to buy once it opens, and may lie under the header.
  if (nextRoot == levelRoots.end() || IsCritTalent(node.type)) return;
  const TalentItem& item = *nextRoot->second->GetTalentItemByType(next.type);
  if (!item.isCanBuy) return;
  const float top = item.Self().LocalPosition().y + item.Self().Size().y / 2;
  BringDown(LevelCentre(next.level) + top + kNodeClearance);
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
