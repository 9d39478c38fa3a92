/*
 * Keeps the words of a text box, its caret and the input method's unfinished composition. Every
 * change to the words goes through Replace, which filters, applies the limit, moves the caret and
 * reports a real change. Show then rebuilds what is seen from the words, composition and position,
 * and must run after any of them changes. The position is a byte offset into the words, at the
 * start of a character or at their end.
 */
#include "engine/ui/input_field.h"

#include <utf8proc.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/run/run_local.h"
#include "engine/run/time.h"
#include "engine/scene/binder.h"
#include "engine/text/typeface.h"
#include "engine/text/utf8.h"

namespace tg {
namespace {

constexpr int kNoLimit = std::numeric_limits<int>::max();

// The whole, printable characters from the start of the text that fit into that many 16-bit units. What the type
// cannot draw, such as emoji, is left out as it comes rather than shown as boxes.
std::string Acceptable(std::string_view utf8, bool multiLine, int room) {
  std::string accepted;
  Typeface& type = RunLocal<Typeface>();
  for (const auto& [code, character] : CharactersOf(utf8)) {
    // Tabs and carriage returns go too, so a pasted "\r\n" leaves just the line break, and that
    // only in a field of many lines.
    if (code < 0 || (utf8proc_category(code) == UTF8PROC_CATEGORY_CC && !(multiLine && code == '\n'))) continue;
    if (!type.Draws(code)) continue;
    room -= Utf16Length(character);
    // Stops at the first character that does not fit, even if a shorter one follows. A character
    // of two units is never split when one unit is left.
    if (room < 0) break;
    accepted += character;
  }
  return accepted;
}

}  // namespace

// Each character counts once, at its first byte. A first byte of 0xf0 or more begins a four-byte
// character, which takes a surrogate pair in UTF-16 and so counts twice.
int Utf16Length(std::string_view utf8) {
  int length = 0;
  for (const char byte : utf8) length += !IsContinuation(byte) + (static_cast<unsigned char>(byte) >= 0xf0);
  return length;
}

void InputField::Bind(Binder& bind) {
  bind.Field("text", text);
  bind.Field("placeholder", placeholder);
  bind.Field("caret", caret);
  bind.Field("multiLine", multiLine);
  bind.Field("characterLimit", characterLimit);
}

void InputField::OnCreate() {
  for (Text* label : {text.Get(), placeholder.Get()}) {
    label->wrap = multiLine;
    label->align = multiLine ? TextAlign::TopLeft : TextAlign::Left;
  }
  // Along the way it grows, the text's rectangle is empty, so that nothing shrinks it.
  Object& object = text->Self();
  const Vec2 start(0, multiLine ? 1 : 0.5f);
  object.SetAnchors(start, multiLine ? Vec2(1, 1) : start);
  object.SetPivot(start);
  object.SetExtraSize({});
  Show();
}

void InputField::OnDisable() {
  // Also ends text input on the device, which would otherwise go on for a field that is out of
  // use.
  if (Focused()) Input::SetFocus(nullptr);
}

void InputField::OnFrame() {
  // The caret is on for the first 0.55 of each second since the last Show, so it stays visible
  // while the player types.
  if (Focused()) caret->SetActive(std::fmod(Time::RealNow() - shownAt, 1.0) < 0.55);
}

void InputField::OnPointerClick(const PointerEvent& event) {
  Input::SetFocus(this);
  // During a composition the label holds bytes that are not in the words, so an offset from ByteAt
  // would not fit them.
  if (composition.empty()) position = text->ByteAt(text->Self().World().Inverse().Point(event.position));
  Show();
}

void InputField::OnFocusChanged() {
  composition.clear();
  Show();
}

// Sets the caret to the end, and emits onValueChanged just as typing does.
void InputField::SetText(std::string_view utf8) { Replace(0, words.size(), utf8); }

void InputField::Type(std::string_view utf8) {
  composition.clear();
  Replace(position, position, utf8);
}

void InputField::Compose(std::string_view utf8) {
  // No limit here, because the composition is not part of the words. The limit applies once the
  // text is committed through Type.
  composition = Acceptable(utf8, false, kNoLimit);
  Show();
}

void InputField::Press(EditKey key) {
  if (!composition.empty()) return;  // The keys belong to the input method.
  switch (key) {
    case EditKey::Backspace:
      // At the very start Previous() is 0 as well, so nothing is removed and nothing emitted.
      return Replace(Previous(), position, "");
    case EditKey::Delete:
      return Replace(position, Next(), "");
    case EditKey::Enter:
      return multiLine ? Type("\n") : Input::SetFocus(nullptr);
    case EditKey::Paste:
      if (auto* device = Provided<TextDevice>()) Type(device->Clipboard());
      return;
    case EditKey::Left:
    case EditKey::Right:
      position = key == EditKey::Left ? Previous() : Next();
      break;
    case EditKey::Up:
    case EditKey::Down:
      // Up is positive because y grows upwards.
      position = LinesAway(key == EditKey::Up ? 1 : -1);
      break;
    case EditKey::Home:
    case EditKey::End:
      position = key == EditKey::Home ? 0 : words.size();
      break;
  }
  Show();
}

// Both offsets must lie between characters, with from no greater than to. With a limit of 10, a
// head of 4 and a tail of 3 units, 3 more units fit.
void InputField::Replace(std::size_t from, std::size_t to, std::string_view utf8) {
  const std::string head = words.substr(0, from), tail = words.substr(to);
  const int room = characterLimit > 0 ? characterLimit - Utf16Length(head) - Utf16Length(tail) : kNoLimit;
  const std::string inserted = Acceptable(utf8, multiLine, room);
  const std::string before = std::exchange(words, head + inserted + tail);
  position = from + inserted.size();
  Show();
  // Comes last, so that a listener finds words, caret and label already in step and may call
  // SetText itself.
  if (words != before) onValueChanged.Emit(words);
}

// Steps back at least one byte, then on over continuation bytes. In "aé" it goes from 3 past byte
// 2 to byte 1. At 0 it stays.
std::size_t InputField::Previous() const {
  std::size_t byte = position;
  while (byte > 0 && IsContinuation(words[--byte])) continue;
  return byte;
}

// The step may reach words.size(), where a std::string reads as a null character. That is no
// continuation byte, so the loop ends there.
std::size_t InputField::Next() const {
  std::size_t byte = position;
  while (byte < words.size() && IsContinuation(words[++byte])) continue;
  return byte;
}

// Moves the middle of the caret's line by whole line heights and asks the label which byte is
// nearest that point. The label must show the words alone, which holds because Press does nothing
// during a composition.
std::size_t InputField::LinesAway(int lines) const {
  const Rect here = text->CaretAt(position);
  return text->ByteAt(here.Center() + Vec2(0, here.Size().y * lines));
}

void InputField::Show() {
  text->SetText(words.substr(0, position) + composition + words.substr(position));
  placeholder->Self().SetActive(text->GetText().empty());
  caret->SetActive(Focused());
  shownAt = Time::RealNow();

  Object& object = text->Self();
  if (!Focused()) return object.SetAnchoredPosition({});
  const Rect line = text->CaretAt(position + composition.size());
  caret->SetSize({caret->Size().x, line.Size().y});
  caret->SetLocalPosition(line.Center());

  // Slides no further than the caret needs, and back once there is room again.
  const Vec2 window = object.Parent()->Size(), needed = text->PreferredSize(), slid = object.AnchoredPosition();
  if (multiLine) {
    // The same as for a single line below, but upwards from 0. With a window 100 high, a text of
    // 150 and a caret line from -150 to -130, the slide becomes 50.
    const float y = std::min({slid.y, -line.max.y, needed.y - window.y});
    object.SetAnchoredPosition({0, std::max({y, -line.min.y - window.y, 0.0f})});
  } else {
    const float width = window.x - caret->Size().x;
    // The slide is 0 or negative. This step brings a caret hidden on the left back in, and closes
    // any gap after the end of the text. The next brings in a caret hidden on the right. With a
    // width of 198, a text of 300 and the caret at its end, the slide goes from 0 to -102; with
    // the caret at the start it returns to 0.
    const float x = std::max({slid.x, -line.min.x, width - needed.x});
    object.SetAnchoredPosition({std::min({x, width - line.max.x, 0.0f}), 0});
  }
}

}  // namespace tg
