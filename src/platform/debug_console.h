#pragma once

#include <deque>

#include "engine/run/log.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/ui/scroll_view.h"

namespace tg {

// Shows the end of the log in a debug run. While it is shut it only remembers, and its tab counts the errors.
class DebugConsole final : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  struct Line {
    LogLevel level;
    std::string message;
  };

  void OnCreate() override;
  void OnFrameEnd() override;
  void Remember(LogLevel level, const std::string& message);
  void AddRow(const Line& line);
  void DropRowsBeyond(std::size_t count);
  void Toggle();
  void Clear();

  Handle<Object> window, errorBadge;
  Handle<Text> errorCountText;
  Handle<ScrollView> list;
  std::deque<Line> unshown;
  int errorCount = 0;
};

}  // namespace tg
