/*
 * Drives input fields and toggles as a player would, with taps and queued keys on forms built from
 * templates. Queued input is handled in order when the frame runs, so a test can line up several
 * edits and look at the outcome once. A fake text device stands in for the platform's: it
 * remembers whether text input is on, and supplies the clipboard.
 */
#include "engine/base/yaml.h"
#include "engine/run/run_local.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "support/content.h"
#include "support/gestures.h"
#include "support/run_test.h"

namespace tg {
namespace {

constexpr Vec2 kMiddle{540, 960};

struct FakeTextDevice final : TextDevice {
  void StartTextInput(Rect) override { started = true; }
  void StopTextInput() override { started = false; }
  std::string Clipboard() override { return clipboard; }

  bool started = false;
  std::string clipboard;
};

class FormTest : public RunTest {
 protected:
  FormTest() : RunTest(WithContent()) {
    auto& registry = RunLocal<ComponentRegistry>();
    registry.Add<InputField>("InputField");
    registry.Add<Text>("Text");
    registry.Add<Toggle>("Toggle");
    Provide<TextDevice>(device);
  }

  // The settings are pasted into the YAML as the fields of the component. The field has no
  // position of its own and so lies in the middle, where the tap gives it the focus. Each call
  // adds another canvas, and tests that call this in a loop need the tap to reach the newest
  // field.
  InputField& FocusedField(const std::string& settings) {
    const Template source("Field", ParseYaml("components: {InputField: {" + settings + R"(}}
size: [400, 150]
Placeholder: {components: {Text: {}}}
Text: {components: {Text: {}}, Caret: {size: [4, 0]}})"));
    auto& field = source.Instantiate(&MakeCanvas()).Require<InputField>();
    TapAt(kMiddle);
    return field;
  }

  // Initialised before the constructor's body runs, so Provide() there receives a real device.
  std::shared_ptr<FakeTextDevice> device = std::make_shared<FakeTextDevice>();
};

TEST_F(FormTest, EditsWholeCharactersWhileItHasTheFocus) {
  InputField& field = FocusedField("");
  EXPECT_TRUE(device->started);
  Input::QueueText("a好b");
  // The caret moves between 好 and b, and Backspace then removes all three bytes of 好. The next
  // Backspace comes during a composition and leaves the text alone.
  Input::QueueKey(EditKey::Left);
  Input::QueueKey(EditKey::Backspace);
  Input::QueueComposition("ni");
  Input::QueueKey(EditKey::Backspace);
  Step();
  EXPECT_EQ(field.GetText(), "ab");
  // The composition is shown at the caret, but is not yet part of GetText().
  EXPECT_EQ(field.Self().Child("Text").Require<Text>().GetText(), "anib");
  EXPECT_FALSE(field.placeholder->Running());

  // The emoji is dropped and 你 goes in before b. The first Delete removes b, and the second finds
  // nothing after the caret.
  Input::QueueText("你😀");
  Input::QueueKey(EditKey::Delete);
  Input::QueueKey(EditKey::Delete);
  TapAt({10, 10});
  Input::QueueText("lost");
  Step();
  EXPECT_EQ(field.GetText(), "a你");
  EXPECT_FALSE(device->started);

  TapAt(kMiddle);
  // A field that is destroyed while it has the focus must still switch text input off.
  field.Self().Destroy();
  Step();
  EXPECT_FALSE(device->started);
}

TEST_F(FormTest, APasteIsCleanedAndCutAtTheLimit) {
  // A single line loses line breaks, tabs and broken UTF-8, while a multi-line field turns \r\n
  // into \n. The limit counts characters, not bytes, and only those that are kept: the emoji in
  // the last case uses up none of the three.
  const std::tuple<const char*, const char*, const char*> cases[] = {{"", "a\r\nb\t\xff\xe5", "ab"},
                                                                     {"multiLine: true", "a\r\nb", "a\nb"},
                                                                     {"characterLimit: 3", "一二三四", "一二三"},
                                                                     {"", "a😀b🤖", "ab"},
                                                                     {"characterLimit: 3", "😀一二三四", "一二三"}};
  for (const auto& [settings, pasted, kept] : cases) {
    InputField& field = FocusedField(settings);
    device->clipboard = pasted;
    Input::QueueKey(EditKey::Paste);
    Step();
    EXPECT_EQ(field.GetText(), kept);
  }
}

TEST_F(FormTest, TheCaretStaysInViewOfALongText) {
  for (const char* settings : {"", "multiLine: true"}) {
    InputField& field = FocusedField(settings);
    for (int i = 0; i < 30; ++i) Input::QueueText("more goo ");
    // 270 characters do not fit, so End and Home make the field scroll to either end of the text.
    for (const EditKey key : {EditKey::End, EditKey::Home}) {
      Input::QueueKey(key);
      Step();
      EXPECT_TRUE(ScreenBounds(field.Self()).Contains(field.Self().Child("Text/Caret").Position())) << settings;
    }
  }
}

TEST_F(FormTest, OneToggleOfAGroupStaysOn) {
  const Template source("Form", ParseYaml(R"(
Choices:
  A: {components: {Toggle: {group: Choices, isOn: true}}, at: [-200, 0], size: 100, Checkmark: {}}
  B: {components: {Toggle: {group: Choices}}, size: 100, Checkmark: {}})"));
  const Object& form = source.Instantiate(&MakeCanvas());
  // The first tap moves the choice from A to B. The second hits B while it is on and must not
  // leave the group without a choice.
  for (int tap = 0; tap < 2; ++tap) {
    TapAt(kMiddle);
    EXPECT_FALSE(form.Child("Choices/A/Checkmark").Active());
    EXPECT_TRUE(form.Child("Choices/B/Checkmark").Active());
  }
}

}  // namespace
}  // namespace tg
