/*
 * Builds small templates from YAML text and checks how their copies are bound, what a faulty one
 * reports and what it leaves in the scene. Counter is the probe: it takes a number, a handle to a
 * button and offers a handler, and it clicks that button as soon as it is created. Its count
 * therefore shows which step, button and handler the copy was given, and whether they were in
 * place by then.
 */
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/skeletons/skeleton_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/run_test.h"
#include "support/templates.h"
#include "support/thrown.h"

namespace tg {
namespace {

struct Counter final : Component {
  void Bind(Binder& bind) override {
    bind.Field("step", step);
    bind.Field("button", button);
    bind.Handler("Count", [this] { count += step; });
  }
  // An unbound button would throw here, and a handler bound later would miss the click and leave
  // count at 0.
  void OnCreate() override { button->onClick.Emit(); }

  int step = 1, count = 0;
  Handle<Button> button;
};

class TemplateTest : public RunTest {
 protected:
  TemplateTest() {
    Register<Counter>("Counter");
    Register<Button>("Button");
  }
};

TEST_F(TemplateTest, ACopyIsWhollyBoundToItsOwnNearestObjectsBeforeItComesToLife) {
  // The outer step of 7 wins over the 5 written in the component, so one click counts 7. The inner
  // Counter keeps its default step of 1 and has its own Button, so it counts 1.
  const Template source = TemplateOf(R"(
components: {Counter: {step: 5}}
step: 7
Inner:
  components: {Counter: {}}
  Button: {components: {Button: {onClick: Count}}}
Button: {components: {Button: {}}, onClick: Count}
)");
  Object& first = source.Instantiate();
  // The second copy hangs below objects with the same names and components. Had it bound to those,
  // the counts of both copies would differ from 7 and 1.
  Object& second = source.Instantiate(&first.Child("Inner"));
  for (Object* copy : {&first, &second}) {
    EXPECT_EQ(copy->Require<Counter>().count, 7);
    EXPECT_EQ(copy->Child("Inner").Require<Counter>().count, 1);
  }

  // A button that has been moved elsewhere may outlive the component that offered its handler.
  Object& button = second.Child("Button");
  // `second` lies below `first` and dies with it; only the button, now at the root, survives. Its
  // click must not reach the destroyed Counter.
  button.SetParent(nullptr);
  first.Destroy();
  Step();
  button.Require<Button>().onClick.Emit();
}

TEST_F(TemplateTest, AFaultNamesItsLineAndLeavesNothingBehind) {
  // The host offers the handler 'Count' itself, yet the third case must fail: a template looks for
  // handlers only within its own objects.
  Object& host = TemplateOf("components: {Counter: {button: .}, Button: {}}").Instantiate();
  const std::pair<std::string, std::string> cases[] = {
      {"A:\n  components: {Counter: {}}", "text:2: the template has no object 'Button'"},
      {"components: {Counter: {}}\nbutton: A\nA: {}", "text:2: 'A' lacks the component that this field needs"},
      {"components: {Button: {}}\nonClick: Count",
       "text:2: no component on or above this object offers the handler 'Count'"},
      {"A:\n  components: [Button]", "text:2: components are written as a map"},
      {"components:\n  Button: Count", "text:2: a component's fields are written as a map"},
      {"A:\n  at: [0, nan]", "text:2: expected a number, not 'nan'"}};
  for (const auto& [yaml, fault] : cases) {
    const Template source = TemplateOf(yaml);
    EXPECT_EQ(Thrown([&] { source.Instantiate(&host); }), fault);
  }
  Step();
  // Only the host is left, so each failed copy took back the objects it had already made.
  EXPECT_EQ(Scene::Current().ObjectCount(), 1u);
}

// The archives of a run may lack what the content build found. A picture is then nothing, and a figure, which its
// holders cannot do without, ends the run with the loaders' line. The content build refuses both.
TEST_F(TemplateTest, WhatTheArchivesLackIsNothingUnlessItIsRequiredAndTheContentBuildRefusesIt) {
  Register<Image>("Image");
  Register<SkeletonAnimation>("SkeletonAnimation");
  const Template picture = TemplateOf("Stand: {components: {Image: {sprite: Wheel/stand}}}");
  EXPECT_FALSE(picture.Instantiate().Child("Stand").Require<Image>().sprite);
  EXPECT_EQ(Thrown([&] { picture.Check(); }),
            "text:1: there is no asset 'Wheel/stand' (" + Sprite::PathOf("Wheel/stand") + ")");

  const Template figure = TemplateOf("Figure: {components: {SkeletonAnimation: {skeleton: Hero01}}}");
  // At run time the message names no line of the template, while Check() points to the line that
  // asked for the asset.
  EXPECT_EQ(Thrown([&] { figure.Instantiate(); }), ": no archive holds " + SkeletonData::PathOf("Hero01"));
  EXPECT_EQ(Thrown([&] { figure.Check(); }),
            "text:1: there is no asset 'Hero01' (" + SkeletonData::PathOf("Hero01") + ")");
}

}  // namespace
}  // namespace tg
