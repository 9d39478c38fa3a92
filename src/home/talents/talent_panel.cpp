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
// How far below its middle a node's value hangs.
constexpr float kNodeFoot = 120;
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
  bind.Field("footer", footer);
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
  const Vec2 node = Vec2(item.Self().LocalPosition()) + Vec2(0, LevelCentre(item.level));
  bubble.SetAnchoredPosition(node + Vec2(0, kBubbleLift));
  // A node near the foot of the page would lie under the footer, and over one near the top the bubble and its button
  // would lie under the header.
  BringIntoView(node.y - kNodeFoot, bubble.AnchoredPosition().y + bubble.Size().y);
}

float TalentPanel::LevelCentre(int level) const {
  return (level - 0.5f) * spacingY * kMainTalentsPerLevel + BottomPadding();
}

// Slides the tree until what lies between those heights above the foot of its content shows between the footer and
// the header. Where both cannot be, the top shows.
void TalentPanel::BringIntoView(float foot, float top) {
  const float height = Content().AnchoredPosition().y;
  const float rise = std::min(std::max(FooterEdge() - (height + foot), 0.0f), HeaderEdge() - (height + top));
  tween::KillAll(Content());
  if (rise != 0) tween::MoveY(Content(), Content().LocalPosition().y + rise, kBubbleSeconds);
}

// How high above the foot of the list the part of it that can be seen ends, and where it begins.
float TalentPanel::HeaderEdge() const {
  return std::min(HeightInList(ScreenBounds(*header).min), scrollView->Self().Size().y);
}
float TalentPanel::FooterEdge() const { return std::max(HeightInList(ScreenBounds(*footer).max), 0.0f); }

// How high above the foot of the list that point of the screen lies.
float TalentPanel::HeightInList(Vec2 point) const {
  const Object& list = scrollView->Self();
  return list.World().Inverse().Point(point).y - list.Bounds().min.y;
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
  const float middle = LevelCentre(next.level) + item.Self().LocalPosition().y;
  BringIntoView(middle - kNodeFoot, middle + item.Self().Size().y / 2 + kNodeClearance);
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
