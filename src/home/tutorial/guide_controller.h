#pragma once

#include <string_view>

#include "engine/base/named_enum.h"

namespace tg {

class Guider;
class Object;

// The steps of the tutorial. A member's identifier is what analytics are told when the step is over.
TG_ENUM(GuideType,
        进入第一关,  // Enter the first level.
        射击按钮,    // Hold the shoot button.
        使用炸弹,    // Use a bomb.
        购买角色,    // Buy a unit.
        合成角色,    // Merge two units.
        解锁医疗包,  // A free medical bag.
        进入第二关,  // Enter the second level.
        解锁电池,    // A free battery.
        解锁击退波   // A free repel wave.
);

// Shows the steps of the tutorial and remembers which are done. The three of the first level repeat until it is won;
// the others are saved one by one, so a game that is left midway goes on at the first that is missing.
class GuideController {
 public:
  // The step's save key, and the name of its template if it has one. Empty for a number that is no step.
  static std::string_view GetGuideNameByType(GuideType type);
  // Lays the step's guide over the parent. Null for a step that is done or has no guide.
  static Guider* ShowGuide(GuideType type, Object& parent);

  static int GetGuideState(GuideType type);  // 1 is done.
  static void SetGuideState(GuideType type, int value);
  static bool IsGuideDone(GuideType type) { return GetGuideState(type) == 1; }
  static void ReportGuide(GuideType type);
  // Reports the step and saves it as done.
  static void SetGuideCompleted(GuideType type);

  // What the home page, which is the parent, shows at each of the first levels.
  static void ShowLevel1Guide(Object& parent);
  static void ShowLevel2Guide(Object& parent);
  static void ShowLevel3Guide();
  static void ShowLevel4Guide();
};

}  // namespace tg
