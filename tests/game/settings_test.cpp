#include <gmock/gmock.h>

#include <filesystem>

#include "core/sound/audio_manager.h"
#include "engine/base/files.h"
#include "engine/bridge/url_opener.h"
#include "engine/run/run_local.h"
#include "engine/text/terms.h"
#include "engine/ui/input_field.h"
#include "engine/web/web_request.h"
#include "game_test.h"
#include "services/http/network_controller.h"
#include "support/loopback_server.h"

namespace tg {
namespace {

using testing::HasSubstr;

class SettingsPopup : public testing::Test {
 protected:
  void Open(ServiceSettings::Servers servers = {}) {
    // The old player must be gone before the new one is built, as emplace would otherwise take its
    // arguments while the old game still runs.
    player.reset();
    Settings settings{.services = {.servers = std::move(servers)}};
    settings.services.ids.ProjectId = "project";
    player.emplace(WithContent(), std::move(settings));
    Play(kSignedToday + kNeverAway + "set GameLevel 6");
    Play("until-gone LoadingPanel\ntap SettingsButton\nwait 1");
  }
  void Play(const std::string& script) { PlayScript(*player, script); }

  // A failed ASSERT leaves only this helper, so the test that called it goes on to its next line.
  void AwaitServer(const std::function<bool()>& done) { ASSERT_TRUE(player->WaitUntil(done, 20)); }
  void AwaitToast(std::string_view words) {
    AwaitServer([&] {
      return std::ranges::any_of(FindVisible("ToastItem"), [&](Object* toast) { return TextOf(*toast) == words; });
    });
  }

  std::optional<Player> player;
};

TEST_F(SettingsPopup, EachSwitchSilencesItsOwnCategoryAlsoAfterARestart) {
  // Effects are in x and music in y, so (1, 0) means that only the music is silent.
  const auto volumes = [] {
    return Vec2(AudioManager::GetCategoryVolume(kEffectCategory), AudioManager::GetCategoryVolume(kBgmCategory));
  };
  Open();
  Play("tap BgmButton");
  EXPECT_EQ(volumes(), Vec2(1, 0));
  Play("restart\nuntil-gone LoadingPanel");
  EXPECT_EQ(volumes(), Vec2(1, 0));
  // Turns the music on again and the effects off, which shows that neither switch moves the
  // other's volume.
  Play("tap SettingsButton\ntap BgmButton\ntap EffectButton\nexpect-saved IsEffectEnable 0");
  EXPECT_EQ(volumes(), Vec2(0, 1));
}

TEST_F(SettingsPopup, ThePrivacyLinkOpensTheGivenPageOrElseTheGamesOwnNoteInItsLanguage) {
  struct Browser : UrlOpener {
    bool Open(const std::string& url) override { return !(shown = url).empty(); }
    std::string shown;
  };
  const auto browser = std::make_shared<Browser>();
  const auto tapLink = [&] {
    // Provided at each tap, since Open may have started another game since the last one.
    Provide<UrlOpener>(browser);
    Play("tap PrivacyPolicyRoot");
    // Taking the address out keeps a tap that opens nothing from passing on an earlier tap's
    // result.
    return std::exchange(browser->shown, "");
  };
  const std::string note = "file://" + std::filesystem::absolute(WithContent().contentDir).string() + "/privacy/";
  // Addresses with a file or javascript scheme are not opened; the game's own note is shown in
  // their place.
  for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)"}) {
    Open({.privacyPolicy = address});
    EXPECT_EQ(tapLink(), note + "en.html") << address;
  }
  Play("tap RightButton");
  EXPECT_EQ(tapLink(), note + "zh.html");
  for (const Terms::LanguageInfo& language : Terms::Languages()) {
    EXPECT_THAT(ReadFile(note.substr(7) + language.code + ".html"),
                testing::AllOf(HasSubstr("save.db"), HasSubstr("analytics.jsonl"), HasSubstr("settings.yaml")));
  }

  Open({.privacyPolicy = "https://example.org/privacy"});
  EXPECT_EQ(tapLink(), "https://example.org/privacy");
}

TEST_F(SettingsPopup, FeedbackThatFailsKeepsItsTextAndCanBeSentAgain) {
  // Both answers have HTTP status 200; the code inside the body decides whether the sending
  // failed.
  LoopbackServer server({{200, R"({"code":500})"}, {200, R"({"code":200})"}});
  Open({.events = server.address});
  // The counter counts characters and not bytes: four for "Goo " and three Chinese ones make 7,
  // though they take 13 bytes in UTF-8.
  Play(R"(allow-error post error
tap FeedbackButton
tap SubmitBtn
expect ToastItem Please write something first
tap BugToggle
tap AdviceInput
type Goo 太多了
expect AdviceRoot/CountText 7/240
tap Email/InputField
type a@b.c
tap SubmitBtn)");
  AwaitToast("Couldn't send. Please try again later.");
  EXPECT_EQ(FindVisible("AdviceInput").at(0)->Require<InputField>().GetText(), "Goo 太多了");

  Play("tap SubmitBtn");
  AwaitToast("Thanks for your feedback!");
  Play("until-gone FeedBackPanel 0.1");
  // The empty form was refused before anything was sent, so only the failed try and the repeated
  // one arrive.
  ASSERT_EQ(server.Requests().size(), 2u);
  const std::string body = server.Requests()[1].body;
  // The ~ in the delimiter is needed because the text itself contains a closing bracket followed
  // by a quote.
  EXPECT_NE(body.find(R"~("type":"1-4","email":"a@b.c(Email)","content":"Goo 太多了")~"), body.npos) << body;
}

TEST_F(SettingsPopup, FeedbackGoesOneAtATimeAndItsFormMayCloseMeanwhile) {
  // The first answer waits for the test, however slowly the taps go, and the game waits for it. The promise is declared
  // after the server, so that a test that fails early drops it unkept, which lets the answer go before the server
  // stops.
  std::promise<void> held;
  // The shared future can be copied along with the lambda. After the wait, true lets the prepared
  // answer go out.
  const auto gate = [answer = held.get_future().share()](const httplib::Request&) { return answer.wait(), true; };
  LoopbackServer server({{200, R"({"code":200})"}}, gate);
  std::promise<void> release = std::move(held);
  Open({.events = server.address});
  // Keeps the held request from timing out while the taps are played.
  NetworkController::Settings().defaultTimeout = 3600;
  Play("tap FeedbackButton\ntap AdviceInput\ntype Hello\ntap SubmitBtn\ntap SubmitBtn\ntap SubmitBtn");
  // The request must have arrived before the form is closed, so that its answer is still to come.
  AwaitServer([&] { return !server.Requests().empty(); });
  Play("tap ReturnBtn\ntap FeedbackButton");
  release.set_value();
  AwaitServer([] { return !AnyWebRequestUnderWay(); });
  EXPECT_EQ(server.Requests().size(), 1u);
  // The late answer belongs to the form that was closed, and must leave the reopened one standing.
  Play("until FeedBackPanel 0");
}

}  // namespace
}  // namespace tg
