/*
 * Opens and closes panels through a UIManager that reads templates from archives written to a
 * temporary folder. The constructor writes the archives and calls Start, which restarts the run
 * and builds the canvas, the window root and the manager; a test may call Start again for another
 * screen. ProbePanel logs its hooks in calls, while the coroutines Watch and Await log in resumed
 * whether they went on during or after a close.
 */
#include "core/panels/ui_manager.h"

#include "archives.h"
#include "common/temp_folder.h"
#include "core/panels/top_menu.h"
#include "core/resources/resource_loader_config.h"
#include "engine/assets/packed_asset.h"
#include "engine/base/yaml.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/gestures.h"
#include "support/run_test.h"

namespace tg {

// A panel's class gives its template the name, so these cannot hide in an unnamed namespace.
struct ProbePanel : PanelBase {
  // A panel without a parent logs "init ", so the log tells whether OnInit ran before the panel
  // was attached.
  void OnInit() override { calls += Self().Parent() ? "init-late " : "init "; }
  void OnShow(const PanelArgs& para) override {
    calls += fmt::format("show{} ", para.empty() ? 0 : std::any_cast<int>(para[0]));
  }
  void OnClose() override {
    calls += "close ";
    // Runs ahead of the base OnClose, so a hook that throws also skips PanelBase::OnClose.
    if (whileClosing) whileClosing();
    PanelBase::OnClose();
  }

  std::string calls;
  Callback whileClosing;
};
struct UnpackedPanel : PanelBase {};

namespace {

class UIManagerTest : public RunTest {
 protected:
  UIManagerTest() {
    const Value panel = ParseYaml(R"(
components: {ProbePanel: {panelOrder: WindowRoot}}
at: [0, 100]
CloseButton: {components: {Button: {onClick: Close}}, size: 100})");
    Catalog catalog;
    catalog.Add(Template::PathOf("Panels/ProbePanel"), {PackValue(AssetKind::Template, panel), "panels.ab"});
    catalog.Add("Notes/Spare", {PackBytes(AssetKind::Bytes, "unused"), "panels.ab"});
    WriteArchives(std::move(catalog), folder.path + "/no sources", folder.path);
    Start({1080, 1920}, false);
  }

  void Start(Vec2 screen, bool tablet) {
    // Restart comes first, because the registrations, the device shape and the canvas below belong
    // to the run it begins.
    Restart({.screenSize = screen, .contentDir = folder.path});
    ResourceLoaderConfig::Instance().IsEditorLoadAsset = false;
    RunLocal<ComponentRegistry>().Add<ProbePanel>("ProbePanel");
    RunLocal<ComponentRegistry>().Add<Button>("Button");
    Provide<DeviceShape>(std::make_shared<DeviceShape>(DeviceShape{tablet}));
    Object& canvas = MakeCanvas();
    Object::Create("WindowRoot", &canvas);
    ui = &canvas.Add<UIManager>();
  }

  Routine Watch() {
    co_await ui->WaitPanelClose<ProbePanel>();
    resumed += ui->IsPanelShowing<ProbePanel>() ? "waiter inside the close " : "waiter after it ";
  }
  Routine Await(const PanelBase& panel) {
    co_await panel.IsClosed();
    resumed += ui->IsPanelShowing<ProbePanel>() ? "awaiter inside the close " : "awaiter after it ";
  }

  TempFolder folder;
  UIManager* ui = nullptr;
  std::string resumed;
};

TEST_F(UIManagerTest, APanelIsBuiltOnceShownOftenAndGoneAfterItsClose) {
  // The wait starts two frames before there is a panel to close, and must not end for want of one.
  Launch(*ui, Watch());
  Step(2);
  const Handle<ProbePanel> panel = ui->OpenPanel<ProbePanel>(1);
  EXPECT_EQ(ui->OpenPanel<ProbePanel>(2), panel.Get());
  EXPECT_EQ(panel->Self().Parent()->name, "WindowRoot");
  EXPECT_EQ(panel->calls, "init show1 show2 ");
  EXPECT_EQ(resumed, "");
  Launch(*ui, Await(*panel));
  const std::weak_ptr<const Asset> spare = FindAsset("Notes/Spare");
  ASSERT_FALSE(spare.expired());

  // The screen's centre is (540, 960) and the panel is moved by 100, which puts its centred close
  // button at (540, 1060).
  TapAt({540, 1060});
  EXPECT_EQ(resumed, "awaiter inside the close waiter after it ");
  EXPECT_FALSE(ui->IsPanelShowing<ProbePanel>());
  EXPECT_FALSE(panel);
  EXPECT_TRUE(spare.expired()) << "what nothing holds is let go of after a close";

  ui->ClosePanel<ProbePanel>();
  EXPECT_EQ(ui->OpenPanel<UnpackedPanel>(), nullptr) << "the archives hold no template for it";
}

TEST_F(UIManagerTest, ClosingSurvivesReentryAndFailure) {
  ProbePanel* first = ui->OpenPanel<ProbePanel>();
  first->whileClosing = [&] {
    ui->ClosePanel<ProbePanel>();
    throw std::runtime_error("broken hook");
  };
  first->Close();
  EXPECT_TRUE(TakeLog("broken hook"));
  EXPECT_EQ(first->calls, "init show0 close ");
  EXPECT_TRUE(first->IsClosed().Done());

  ProbePanel* second = ui->OpenPanel<ProbePanel>();
  // Closing the old panel again must leave the new one of the same type showing.
  first->Close();
  EXPECT_NE(second, first);
  EXPECT_EQ(ui->GetShowingPanel<ProbePanel>(), second);
}

TEST_F(UIManagerTest, FitsTabletsAndTallPhones) {
  Start({1440, 1920}, true);
  EXPECT_EQ(ui->Self().Size(), Vec2(1440, 1920));

  const Value bar = ParseYaml("{components: {TopMenu: {}}, size: [0, 100], TestBanner: {}}");
  // The bar declares height 100 and keeps it on a 1440 screen, but grows to 140 at 2000 and to 220
  // at 2400; its declared width of 0 becomes the full 1080.
  for (const auto& [screenHeight, barHeight] : {std::pair(1440, 100), {2000, 140}, {2400, 220}}) {
    Start(Vec2(1080, screenHeight), false);
    RunLocal<ComponentRegistry>().Add<TopMenu>("TopMenu");
    const auto& menu = Template("Bar", bar).Instantiate(&ui->Self()).Require<TopMenu>();
    EXPECT_EQ(menu.Self().Size(), Vec2(1080, barHeight));
  }
}

}  // namespace
}  // namespace tg
