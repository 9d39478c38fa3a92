#pragma once

#include "data/enums.h"
#include "engine/scene/object.h"

namespace tg {

class Image;
class Text;
struct TaskConfigExcelItem;

// One repeating task. Tasks of a kind share one counter, so the row watches the saved value and not its own claims.
class TaskItem final : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init(const TaskConfigExcelItem& row);
  void OnClickReceiveButton();

 private:
  void OnFrame() override;
  void Refresh();

  Handle<Image> rewardIcon, progressFillImage;
  Handle<Text> rewardText, nameText, progressText;
  Handle<Object> receiveButton, unDownText;
  const TaskConfigExcelItem* config = nullptr;
  TaskType type = TaskType::无;
  int currentCount = 0, completedCount = 0;
};

// The task page: a pooled row for each task, taken when the page is first shown.
class CheckinTaskRoot final : public Component {
 public:
  void Bind(Binder& bind) override;
  void RecycleRows();

 private:
  void OnEnable() override;

  Handle<Object> taskContent;
  bool inited = false;
};

}  // namespace tg
