#pragma once

#include <map>

#include "core/panels/panel_base.h"
#include "home/talents/talent_rules.h"

namespace tg {

class Image;
class TalentBubble;
class TalentItem;
class TalentLevelRoot;
class TalentScrollRect;

// The page of the talent tree: one pooled level for each row of the table, level 1 at the bottom, with daylight behind
// the part that is bought. What is bought here reaches the hero when the page closes.
class TalentPanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

  TalentItem* GetTalentItemByLevel(int level, TalentType type) const;  // Null when there is none.
  int GetLevelRootCount() const { return static_cast<int>(levelRoots.size()); }

  // For its nodes.
  const TalentRecords& Records() const { return records; }
  void ToggleBubble(TalentItem& item);
  void HideBubble();
  void OnTalentBought(TalentNode node);

 private:
  void OnInit() override;
  void OnShow(const PanelArgs& para) override;
  void OnClose() override;

  float LevelCentre(int level) const;
  void BringIntoView(float foot, float top);
  float HeaderEdge() const;
  float FooterEdge() const;
  float HeightInList(Vec2 point) const;
  void ReturnLevelRoots();
  void ReadRecords();
  void SizeTopBackground(bool animated);
  void ScrollToProgress();
  Object& Content() const;
  float BottomPadding() const;

  Handle<TalentScrollRect> scrollView;
  Handle<Object> header, footer;  // The tree passes under both.
  Handle<Image> bgBottom, bgTop;
  Handle<TalentBubble> talentBubble;
  bool isBubbleShowing = false;
  int spacingY = 426;  // The height of one main node.
  const ExcelIndex<int, TalentConfigExcelItem>* talentConfig = nullptr;
  TemplatePtr levelTemplate;
  std::map<int, Handle<TalentLevelRoot>> levelRoots;
  int currentTalentLevel = 0, currentTalentCount = 0;
  TalentRecords records;  // As saved. Two hundred nodes ask, so it is read once.
};

}  // namespace tg
