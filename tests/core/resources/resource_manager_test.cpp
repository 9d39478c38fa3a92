/*
 * Loads assets through Loader, ResourceManager and BundleManager from small archives written to a
 * temporary folder, and checks reference counts, load order, failures and release. The constructor
 * writes lookup tables, asset archives and a platform manifest, restarts the run and makes one
 * load that sets the manager up. Tests then load at once or in the background and step frames
 * until the work arrives. Releases wait for the end of the frame, so a test that expects an asset
 * to be gone steps first, or calls the frame hooks itself.
 */
#include "core/resources/resource_manager.h"

#include <gmock/gmock.h>

#include <thread>

#include "common/temp_folder.h"
#include "core/resources/lookup_tables.h"
#include "core/resources/resource_loader.h"
#include "core/resources/resource_loader_config.h"
#include "engine/assets/packed_asset.h"
#include "engine/assets/zip_file.h"
#include "engine/base/files.h"
#include "engine/base/yaml.h"
#include "support/run_test.h"
#include "support/thrown.h"

namespace tg::ResourceFramework {
namespace {

// The templates a, b and c lie in the archives A, B and C, and each needs the next. x and y need each other. The
// archive of "lost" is missing; "needy" needs that asset, and the archive of "stranded" that archive.
class ResourceManagerTest : public RunTest {
 protected:
  ResourceManagerTest() {
    const LookupTables tables{{{"a", "A"},
                               {"b", "B"},
                               {"c", "C"},
                               {"x", "X"},
                               {"y", "Y"},
                               {"lost", "Lost"},
                               {"needy", "C"},
                               {"stranded", "S"},
                               {"garbled", "C"},
                               {"absent", "A"},
                               {kPlain, "P"},
                               {kBetter, "P"},
                               {kOnlyPlain, "P"}},
                              {{"a", {"b"}}, {"b", {"c"}}, {"x", {"y"}}, {"y", {"x"}}, {"needy", {"lost"}}}};
    std::map<std::string, ZipEntries> archives;
    for (const auto& [path, name] : tables.archiveOf) {
      if (name != "Lost" && path != "absent")
        archives[name][path] = PackValue(AssetKind::Template, ParseYaml("at: [1, 2]"));
    }
    archives["C"]["garbled"] = "no asset";
    archives["manifest.ab"] = tables.Pack().Entries();
    // These archives have eight bytes ahead of their zip data; the Android archive and builtin.zip
    // below have none.
    for (const auto& [name, entries] : archives) WriteFile(archiveFolder + name, "12345678" + BuildZip(entries));
    // C is given no archive dependency here, so needy can fail only through the asset it needs,
    // and stranded only through the archive its own depends on.
    const Value manifest = ParseYaml("{A: [B], B: [C], X: [Y], Y: [X], S: [Lost]}");
    WriteFile(archiveFolder + "Android", BuildZip({{"Manifest", PackValue(AssetKind::Manifest, manifest)}}));
    WriteFile(folder.path + "/builtin.zip", BuildZip({}));

    Start();
    // The path is unknown and yields nothing, but the attempt initialises the manager, which the
    // tests then call directly.
    EXPECT_FALSE(Loader::LoadAsset<Asset>("sets the manager up"));
  }

  void Start() {
    // A restarted run is in editor mode, where the archived assets are not found, so the switch
    // must follow Restart.
    Restart({.contentDir = folder.path});
    ResourceLoaderConfig::Instance().IsEditorLoadAsset = false;
  }
  // Gives background work real time as well as frames: up to 20000 steps with at least 200
  // microseconds after each, some 4 seconds, before it gives up and returns false.
  bool StepUntil(auto condition) {
    for (int frame = 0; frame < 20000; ++frame) {
      if (condition()) return true;
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
  }
  static ResourceManager& Manager() { return ResourceManager::instance(); }

  const std::string kPlain = "Assets/MainResources/Prefabs/Bullet/Bullet3/Hit3.prefab";
  const std::string kBetter = "Assets/MainResources/Prefabs/Bullet/Sorvella/Bullet3/Hit3.prefab";
  const std::string kOnlyPlain = "Assets/MainResources/Prefabs/Bullet/Bullet4/Hit4.prefab";
  TempFolder folder;
  // Reads folder.path in its initialiser, so it has to stay declared after folder.
  std::string archiveFolder = folder.path + "/AssetBundle/Android/";
};

TEST_F(ResourceManagerTest, CountsReferencesAndReleasesAtTheEndOfTheFrame) {
  AResource& a = Manager().Load("a", false);
  EXPECT_EQ(&Manager().Load("a", true), &a);
  EXPECT_EQ(a.reference, 2);
  EXPECT_EQ(a.dependencies.at(0)->reference, 1);
  EXPECT_EQ(a.bundle->dependencies.at(0)->reference, 2) << "held by the archive A and by the resource b";

  Manager().Unload(&a);
  Manager().Unload("a");
  EXPECT_EQ(Thrown([&] { Manager().Unload(&a); }), "Resource.ReduceReference() less than 0,url:a.");
  // The count is back at 0 but the frame has not ended, so this load revives the same resource.
  Manager().Load("a", false);
  Step();
  EXPECT_EQ(FindAsset("a"), a.GetAsset()) << "taken back within the frame";

  Manager().Load("c", false);
  Manager().Unload("a");
  EXPECT_TRUE(FindAsset("a"));
  Step();
  EXPECT_FALSE(FindAsset("a") || FindAsset("b"));
  EXPECT_TRUE(FindAsset("c"));
  EXPECT_EQ(Thrown([] { Manager().Unload("a"); }), "ResourceManager.Unload(),Unload [a] failed.");
}

// Takes the path by value, because the coroutine may still be suspended when the caller's string
// is gone.
Routine Await(std::string path, std::string* order) {
  IResource& resource = co_await ResourceManager::instance().LoadWithAwaiter(path);
  *order += " awaited " + resource.Url();
}

TEST_F(ResourceManagerTest, ABackgroundLoadFinishesDependenciesThenCallbacksThenAwaiters) {
  std::string order;
  const auto note = [&](IResource& resource) { order += resource.Url(); };
  Launch(WholeRun(), Await("a", &order));
  for (const char* path : {"a", "b", "c"}) Loader::LoadWithCallback(path, WholeRun(), note);
  // An empty lifetime and an unknown path must add nothing; otherwise the order below would hold
  // more than one callback for a.
  Loader::LoadWithCallback("a", Lifetime(), note);
  Loader::LoadWithCallback("unknown", WholeRun(), note);
  EXPECT_EQ(order, "");
  // The three callbacks write three characters, so a longer text means that the awaiter has gone
  // on too.
  ASSERT_TRUE(StepUntil([&] { return order.size() > 3; }));
  // c comes first as the deepest dependency, and the awaiter comes last although it was launched
  // before the callbacks were registered.
  EXPECT_EQ(order, "cba awaited a");

  order.clear();
  Loader::LoadWithCallback("b", WholeRun(), note);
  Launch(WholeRun(), Await("c", &order));
  EXPECT_EQ(order, "b awaited c") << "what is loaded already does not wait";
}

TEST_F(ResourceManagerTest, ACycleLoadsInEveryMode) {
  for (const std::string mode : {"at once", "background", "forced"}) {
    Start();
    Loader::LoadAsset<Asset>("c");
    AResource& x = Manager().Load("x", mode != "at once");
    if (mode == "background") StepUntil([&] { return !x.keepWaiting() && x.dependencies[0]->done; });
    // Asking for the asset of an unfinished load completes it on the spot, with no frame in
    // between.
    if (mode == "forced") x.GetAsset();
    EXPECT_TRUE(x.done && x.dependencies.at(0)->done && FindAsset("x") && FindAsset("y")) << mode;
    Step();
  }
}

TEST_F(ResourceManagerTest, WhatIsReleasedWhileItLoadsIsDropped) {
  Loader::LoadWithCallback("a", WholeRun(), [](IResource&) { ADD_FAILURE() << "a load that was dropped called back"; });
  Manager().Unload("a");
  // Ends the frame by hand, so the release is carried out before a step could let the load finish.
  Manager().OnFrameEnd();
  // Asked for again, it loads afresh, and by the time that has arrived the first would have too, had it been kept.
  bool arrived = false;
  Loader::LoadWithCallback("a", WholeRun(), [&](IResource&) { arrived = true; });
  ASSERT_TRUE(StepUntil([&] { return arrived; }));
  Manager().Unload("a");
  Step();
  EXPECT_FALSE(FindAsset("a") || FindAsset("c")) << "what either load opened is closed";

  // An archive that closed as soon as it had opened can still be taken back before the frame ends.
  BundleManager& bundles = BundleManager::instance();
  ABundle& archive = bundles.LoadAsync("C");
  bundles.UnLoad(&archive);
  archive.LoadAsset("c");
  bundles.OnFrame();
  EXPECT_FALSE(FindAsset("c"));
  EXPECT_TRUE(bundles.Load("C").LoadAsset("c"));
}

TEST_F(ResourceManagerTest, ACopyCanTakeOverTheReference) {
  Object& parent = Object::Create("Parent");
  parent.SetPosition(Vec2(10, 10));
  AResource& c = Manager().Load("c", false);
  // The template stands at (1, 2). Taken as local under the parent at (10, 10) it lands on (11,
  // 12); kept in the world it stays at (1, 2).
  EXPECT_EQ(Vec2(c.Instantiate(&parent, false)->Position()), Vec2(11, 12));
  // The last argument hands the reference from Load over to the copy, so destroying the parent
  // frees c without an Unload.
  EXPECT_EQ(Vec2(c.Instantiate(&parent, true, true)->Position()), Vec2(1, 2));
  parent.Destroy();
  Step(2);
  EXPECT_FALSE(FindAsset("c"));
}

// The game ends on the error. Another user of the framework may catch it and go on.
TEST_F(ResourceManagerTest, AFailedBackgroundLoadThrowsFromOneFrameAndLetsThoseWhoWaitGoOnWithoutAnAsset) {
  for (const std::string path : {"lost", "needy", "stranded", "garbled"}) {
    SCOPED_TRACE(path);
    Start();
    std::string order;
    const auto note = [&](IResource& resource) { order += resource.GetAsset() ? "asset" : "nothing"; };
    Loader::LoadWithCallback(path, WholeRun(), note);
    Launch(WholeRun(), Await(path, &order));
    EXPECT_THAT(Thrown([&] { StepUntil([] { return false; }); }),
                testing::HasSubstr(path == "garbled" ? path : "Android/Lost"));
    StepUntil([&] { return order.ends_with(path); });
    EXPECT_EQ(order, "nothing awaited " + path);

    order.clear();
    Loader::LoadWithCallback(path, WholeRun(), note);
    EXPECT_EQ(order, "nothing") << "a latecomer";
    // An error raised a second time would come out of these steps and fail the test.
    Step(2);
  }
}

TEST_F(ResourceManagerTest, ABackgroundLoadDoesNotWaitForWhatHasFailedBefore) {
  EXPECT_THROW(Manager().Load("lost", false), ContentError);
  for (const char* path : {"needy", "stranded"}) {
    const AResource& resource = Manager().Load(path, true);
    Step();
    EXPECT_FALSE(resource.keepWaiting()) << path;
  }
}

TEST_F(ResourceManagerTest, AFailedSetUpIsNotTriedAgain) {
  // The platform archive missing, and holding nothing.
  for (const bool empty : {false, true}) {
    // Start has to follow the change, since the set-up is tried once in a run; after it has
    // thrown, a further load quietly gives nothing.
    std::filesystem::remove(archiveFolder + "Android");
    if (empty) WriteFile(archiveFolder + "Android", BuildZip({}));
    Start();
    EXPECT_EQ(Thrown([] { Loader::LoadAsset<Asset>("a"); }),
              "BundleManager.Initialize() AssetBundleManifest load fail.")
        << empty;
    EXPECT_FALSE(Loader::LoadAsset<Asset>("a"));
  }
}

TEST_F(ResourceManagerTest, AnArchiveNameCannotLeaveItsFolder) {
  // The first of these leads back to the real archive A, so the name itself must be refused, not a
  // missing file.
  for (const char* name : {"../Android/A", "/etc/passwd", "x/../../A", "..\\A"}) {
    EXPECT_TRUE(Thrown([&] { BundleManager::instance().Load(name); }).ends_with("outside the archive folder.")) << name;
  }
}

// The game is answered nothing, silently, for a path that the tables do not place, for an asset of another kind, and
// for one that its archive lacks although the tables place it there. Only the manager, asked directly for a path that
// no archive holds, refuses it.
TEST_F(ResourceManagerTest, TheLoaderGivesNothingForWhatIsNotThereOrOfAnotherKindAndHasTwoBulletFolders) {
  EXPECT_FALSE(ResourceLoader::LoadItem("Nowhere"));
  EXPECT_FALSE(ResourceLoader::LoadRewardSprite("nowhere"));
  EXPECT_FALSE(Loader::LoadAsset<Sprite>("a"));
  EXPECT_TRUE(Loader::LoadAsset<Template>("a"));
  for (bool async : {false, true}) {
    Start();
    Loader::LoadAsset<Asset>("sets the manager up");
    AResource& absent = Manager().Load("absent", async);
    EXPECT_FALSE(absent.GetAsset()) << async;
    EXPECT_TRUE(absent.done) << async;
    EXPECT_FALSE(Loader::LoadAsset<Template>("absent")) << async;
  }
  EXPECT_EQ(Thrown([] { Manager().Load("nowhere", false); }), "Resource.Load() bundleUrl is null.");

  // Hit3 lies in both folders and kBetter wins; Hit4 is found in the plain folder, and Hit5 in
  // neither.
  EXPECT_EQ(ResourceLoader::LoadBulletEffect("3", "Hit3")->path, kBetter);
  EXPECT_EQ(ResourceLoader::LoadBulletEffect("4", "Hit4")->path, kOnlyPlain);
  EXPECT_FALSE(ResourceLoader::LoadBulletEffect("5", "Hit5"));
  Restart({.contentDir = folder.path});
  EXPECT_FALSE(Loader::LoadAsset<Template>("a")) << "in editor mode";
}

}  // namespace
}  // namespace tg::ResourceFramework
