#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer_handler.h"

namespace tg {

// The length of a UTF-8 text in 16-bit units, which is how a field's limit counts.
int Utf16Length(std::string_view utf8);

// A box to type in. Its words are always valid UTF-8 without control characters, whatever is typed or pasted. It places
// its text itself, and slides it within the text's parent to keep the caret in view.
class InputField final : public PointerHandler {
 public:
  void Bind(Binder& bind) override;

  const std::string& GetText() const { return words; }
  void SetText(std::string_view utf8);

  Handle<Text> placeholder;  // Shown while the field is empty.
  int characterLimit = 0;    // 0 for none.
  Signal<const std::string&> onValueChanged;

  // What Input delivers to the field that has the focus.
  void Type(std::string_view utf8);
  void Compose(std::string_view utf8);
  void Press(EditKey key);
  void OnFocusChanged();

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnPointerClick(const PointerEvent& event) override;

  bool Focused() const { return Input::Focus() == this; }
  void Replace(std::size_t from, std::size_t to, std::string_view utf8);
  std::size_t Previous() const;
  std::size_t Next() const;
  std::size_t LinesAway(int lines) const;
  void Show();

  Handle<Text> text;
  Handle<Object> caret;  // A child of the text.
  bool multiLine = false;

  std::string words, composition;
  std::size_t position = 0;  // The caret's byte.
  double shownAt = 0;
};

}  // namespace tg
