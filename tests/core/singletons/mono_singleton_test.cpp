/*
 * Checks that Instance creates a singleton when the scene has none, adopts the first one already
 * there, and creates another after the old one is destroyed.
 */
#include "core/singletons/mono_singleton.h"

#include "support/run_test.h"

namespace tg {
namespace {

struct Manager final : MonoSingleton<Manager> {
  // Calls Instance from inside the creation it belongs to, which must give back this object and
  // not start a second creation.
  void OnCreate() override { seenAtCreation = &Instance(); }
  Manager* seenAtCreation = nullptr;
};
struct Quiet final : MonoSingleton<Quiet> {};

using MonoSingletonTest = RunTest;

TEST_F(MonoSingletonTest, MakesOneWhenThereIsNoneAndAnotherWhenThatIsDestroyed) {
  const Handle<Manager> first = &Manager::Instance();
  EXPECT_EQ(first->Self().name, "(Singleton) Manager");
  EXPECT_EQ(first->seenAtCreation, first.Get());
  EXPECT_EQ(Scene::Current().FindAll<Manager>().size(), 1);

  first->Self().Destroy();
  Step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(Manager::Instance().Running());
}

TEST_F(MonoSingletonTest, AdoptsTheFirstInTheSceneAndComplainsOnceOfASecond) {
  const Quiet& first = Object::Create("A").Add<Quiet>();
  Object::Create("B").Add<Quiet>();
  EXPECT_EQ(&Quiet::Instance(), &first);
  EXPECT_TRUE(TakeLog("不能重复创建单例"));
  EXPECT_EQ(&Quiet::Instance(), &first);
}

}  // namespace
}  // namespace tg
