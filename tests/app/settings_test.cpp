#include "app/settings.h"

#include <gtest/gtest.h>

#include "engine/base/yaml.h"

namespace tg {
namespace {

TEST(SettingsTest, ReadsEveryKey) {
  const Settings settings = Settings::From(ParseYaml(R"(
run_mode: Debug
have_ad: false
servers: {config: "http://a", events: "http://b", test_events: "https://c", privacy_policy: ""}
ids: {ProjectId: abc}
device: {online: false}
season_start: 2025-03-09
)"));
  EXPECT_TRUE(settings.debug);
  EXPECT_FALSE(settings.haveAd || settings.online);
  EXPECT_EQ(settings.services.servers.config + settings.services.servers.events + settings.services.servers.testEvents,
            "http://ahttp://bhttps://c");
  EXPECT_EQ(settings.services.ids.ProjectId, "abc");
  EXPECT_TRUE(settings.seasonStart == std::chrono::year(2025) / 3 / 9);
  EXPECT_FALSE(Settings::From(ParseYaml("")).debug);
}

TEST(SettingsTest, RefusesByName) {
  const std::pair<const char*, const char*> cases[] = {
      {"volume: 3", "volume"},
      {"run_mode: debug", "run_mode"},
      {"have_ad: [true]", "have_ad"},
      {"servers: none", "servers"},
      {"servers: {event: ''}", "event"},
      {"servers: {privacy_policy: 'file:///etc/passwd'}", "privacy_policy"},
      {"ids: {ProjectID: a}", "ProjectID"},
      {"device: {online: 2}", "online"},
      {"season_start: 2025-02-30", "season_start"},
      {"season_start: 2025-02-03 noon", "season_start"},
  };
  for (const auto& [text, key] : cases) {
    try {
      Settings::From(ParseYaml(text, "settings.yaml"));
      ADD_FAILURE() << "accepted " << text;
    } catch (const ContentError& error) {
      const std::string message = error.what();
      EXPECT_TRUE(message.starts_with("settings.yaml:1") && message.find(key) != message.npos) << message;
    }
  }
}

}  // namespace
}  // namespace tg
