/*
 * Follows objects and components through their lives: which hooks run, in what order, and when a
 * handle goes null. Recorders append the hooks they override to one string owned by the test, so a
 * single comparison checks order and count together. Destruction waits for Step(), so the tests
 * look at handles and counts on both sides of it. The last test needs no frame, because rectangles
 * and parents answer at once.
 */
#include "engine/scene/scene.h"

#include "engine/run/time.h"
#include "support/run_test.h"

namespace tg {
namespace {

using SceneTest = RunTest;

class Recorder : public Component {
 public:
  explicit Recorder(std::string& story) : story(story) {}

 private:
  void Tell(const char* what) { story += Self().name + "." + what + " "; }
  void OnCreate() override { Tell("create"); }
  void OnEnable() override { Tell("enable"); }
  void OnFirstFrame() override { Tell("first"); }
  void OnFrame() override { Tell("frame"); }
  void OnFrameEnd() override { Tell("end"); }
  void OnDisable() override { Tell("disable"); }
  void OnDestroy() override { Tell("destroy"); }

  std::string& story;
};

TEST_F(SceneTest, HooksRunInOrderAndHandlesGoNullAtTheEndOfTheFrame) {
  std::string story;
  Object& a = Object::Create("a");
  a.SetActive(false);
  a.Add<Recorder>(story);
  const Handle<Recorder> b = &Object::Create("b", &a).Add<Recorder>(story);
  Step();
  EXPECT_EQ(story, "");

  a.SetActive(true);
  Step();
  EXPECT_EQ(std::exchange(story, ""),
            "a.create a.enable b.create b.enable a.first b.first a.frame b.frame a.end b.end ");

  // Switching off and on again repeats disable and enable, but not create or first, which come
  // once. Destroy() only marks the object: b's handle still holds, both objects get their last
  // whole frame, and then the parent's hooks run before the child's.
  b->Self().SetActive(false);
  b->Self().SetActive(true);
  a.Destroy();
  EXPECT_TRUE(b);
  Step();
  EXPECT_EQ(story, "b.disable b.enable a.frame b.frame a.end b.end a.disable a.destroy b.disable b.destroy ");

  // The old handle must stay null even when a new component occupies the place of the one it
  // pointed to.
  Object::Create("takes the freed slots").Add<Component>();
  EXPECT_FALSE(b);
  EXPECT_THROW(b->Self(), std::logic_error);
  EXPECT_EQ(Scene::Current().ObjectCount(), 1u);
}

TEST_F(SceneTest, NothingIsFreedWhileItRunsWhateverALastHookDoes) {
  struct Meddler : Component {
    void OnDestroy() override { meddle(); }
    Callback meddle;
  };
  std::string story;
  Object &first = Object::Create("first"), &adopted = Object::Create("adopted"), &last = Object::Create("last");
  Object& asleep = Object::Create("asleep", &first);
  asleep.SetActive(false);
  asleep.Add<Recorder>(story);
  adopted.Add<Recorder>(story);
  Recorder& told = first.Add<Recorder>(story);
  // `last` is destroyed after `first`, so these calls reach objects that are already being
  // destroyed. Enabling `told` again brings no hook. `asleep`, never active before, still gets
  // create and enable before disable and destroy. `adopted` moves under `first` at the last moment
  // and goes with it, which leaves a count of 0.
  last.Add<Meddler>().meddle = [&] {
    story.clear();
    told.SetEnabled(true);
    asleep.SetActive(true);
    adopted.SetParent(&first);
  };
  first.Destroy();
  last.Destroy();
  Step();
  EXPECT_EQ(story, "asleep.create asleep.enable asleep.disable asleep.destroy adopted.disable adopted.destroy ");
  EXPECT_EQ(Scene::Current().ObjectCount(), 0u);
}

TEST_F(SceneTest, AFailingStepIsLoggedAndASuspendedRunStands) {
  struct Thrower : Component {
    void OnFrame() override { throw std::runtime_error("broken step"); }
  };
  std::string story;
  Object::Create("a").Add<Thrower>();
  Object::Create("b").Add<Recorder>(story);
  Step();
  EXPECT_TRUE(TakeLog("broken step"));
  EXPECT_NE(story.find("b.frame"), std::string::npos);

  const double before = Time::Now();
  CurrentRun().SetSuspended(true);
  Step(10);
  EXPECT_FALSE(TakeLog("broken step"));
  EXPECT_EQ(Time::Now(), before);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsAndReparentingCanKeepTheWorld) {
  Object& frame = Object::Create("frame");
  frame.SetSize({200, 100});
  Object& bar = Object::Create("bar", &frame);
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetExtraSize({-20, 10});
  bar.SetAnchoredPosition({0, -5});
  // Both anchors lie on the frame's top edge, 50 above its centre, so y is 50 - 5 = 45.
  EXPECT_EQ(bar.Position(), Vec3(0, 45, 0));

  frame.SetSize({400, 300});
  frame.SetLocalScale(2);
  // The width follows the frame, 400 - 20 = 380, in unscaled units. The position includes the
  // scale: (150 - 5) * 2 = 290.
  EXPECT_EQ(bar.Size(), Vec2(380, 10));
  EXPECT_EQ(bar.Position(), Vec3(0, 290, 0));

  Object& dot = Object::Create("dot");
  dot.SetPosition(Vec3(10, 20, 3));
  dot.SetParent(&bar, Keep::World);
  EXPECT_EQ(dot.Position(), Vec3(10, 20, 3));
  // The parents scale by 2, so keeping the world size takes a local scale of 1 / 2.
  EXPECT_EQ(dot.LocalScale(), Vec2(0.5f));
  EXPECT_EQ(frame.FindBelow("dot"), &dot);
  EXPECT_EQ(frame.Find("dot"), nullptr);
  EXPECT_THROW(frame.SetParent(&dot), std::logic_error);
}

}  // namespace
}  // namespace tg
