/*
 * Queues log messages as they are written and turns them into rows of text at the end of a frame.
 * The queue parts the two sides: Remember touches plain data alone, while OnFrameEnd changes the
 * scene. With the window shut the queue waits, losing its oldest lines beyond the limit, and the
 * badge is still kept up to date.
 */
#include "platform/debug_console.h"

#include <utility>

#include "engine/ui/layout.h"

namespace tg {
namespace {

// The limit on lines holds for the queue and for the rows alike.
constexpr std::size_t kMaxLines = 150, kMaxBytes = 400;
constexpr float kMargin = 20;
// By LogLevel.
constexpr Color kColors[] = {{0.9f, 0.87f, 1}, {1, 0.82f, 0.25f}, {1, 0.45f, 0.4f}};

}  // namespace

void DebugConsole::Bind(Binder& bind) {
  bind.Field("window", window);
  bind.Field("errorBadge", errorBadge);
  bind.Field("errorCountText", errorCountText);
  bind.Field("list", list);
  bind.Handler("Toggle", &DebugConsole::Toggle);
  bind.Handler("Clear", &DebugConsole::Clear);
}

void DebugConsole::OnCreate() {
  Log::Written().Connect(*this, [this](LogLevel level, const std::string& message) { Remember(level, message); });
}

// The log is written from anywhere, even in the middle of a layout, so the scene is left alone here.
void DebugConsole::Remember(LogLevel level, const std::string& message) {
  if (level == LogLevel::Error) ++errorCount;
  // Tags go before the cut, which could otherwise leave half a tag behind.
  unshown.push_back({level, Shortened(WithoutColorTags(message), kMaxBytes)});
  if (unshown.size() > kMaxLines) unshown.pop_front();
}

void DebugConsole::OnFrameEnd() {
  errorBadge->SetActive(errorCount > 0);
  if (errorCount > 0) errorCountText->SetText(std::to_string(errorCount));
  if (!window->ActiveSelf() || unshown.empty()) return;

  // Measured before the new rows change the height. Position 0 is the end of the list, and a
  // reader who has scrolled away from it is not pulled back.
  const bool following = list->content->Size().y <= list->Self().Size().y || list->NormalizedPosition() < 0.01f;
  // The queue is emptied first, so a message logged while rows are built waits for the next frame
  // and does not disturb this loop.
  for (const Line& line : std::exchange(unshown, {})) AddRow(line);
  DropRowsBeyond(kMaxLines);
  RebuildLayout(list->Self());
  if (following) list->SetNormalizedPosition(0);
}

void DebugConsole::AddRow(const Line& line) {
  Object& row = Object::Create("Line", list->content);
  const float width = list->content->Size().x - 2 * kMargin;
  // Wrapped text needs its width before its height can be asked for.
  row.SetSize({width, 0});
  Text& text = row.Add<Text>();
  text.fontSize = 28;
  text.outline = 0;
  text.align = TextAlign::TopLeft;
  text.wrap = true;
  text.shrink = false;
  text.color = kColors[static_cast<int>(line.level)];
  text.SetText(line.message);
  row.SetSize({width, text.PreferredSize().y});
}

void DebugConsole::DropRowsBeyond(std::size_t count) {
  const std::vector<Object*> rows = list->content->Children();
  // Adding the count avoids a subtraction that would wrap below zero: of 160 rows with 150 to
  // keep, the first 10 go.
  for (std::size_t i = 0; i + count < rows.size(); ++i) {
    rows[i]->SetActive(false);
    rows[i]->Destroy();
  }
}

void DebugConsole::Toggle() { window->SetActive(!window->ActiveSelf()); }

void DebugConsole::Clear() {
  unshown.clear();
  errorCount = 0;
  DropRowsBeyond(0);
}

}  // namespace tg
