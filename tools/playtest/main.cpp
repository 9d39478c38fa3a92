#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "app/screen_size.h"
#include "engine/base/content_error.h"
#include "engine/run/log.h"
#include "playtest/script.h"

namespace tg {
namespace {

struct Options {
  std::string dataDir, settings, script, now = "2025-03-09T09:05:00", screen = "1080x1920";
  std::uint64_t seed = 1;
};

// How the game reports a failing server or a damaged save. It copes with both, so they are printed but fail no script.
constexpr const char* kTroubleFromOutside[] = {"请求配置失败",
                                               "配置获取失败",
                                               "配置解析失败",
                                               "post request error",
                                               "post error",
                                               "The game goes on",
                                               "Parse LostRewardDatas Error"};

// The simulated device is in universal time.
double ParseMoment(const std::string& text) {
  std::tm moment{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &moment);
  const int day = moment.tm_mday;
  const std::time_t seconds = timegm(&moment);  // It moves a day that the month does not have into the next.
  if (!end || *end || moment.tm_mday != day) {
    throw std::runtime_error("--now: '" + text + "' is not like 2025-03-09T09:05:00");
  }
  return static_cast<double>(seconds);
}

// The settings may hold any bytes, so what is said of them is printed as the game prints it, on one escaped line. The
// rest of what this program prints stays as it is: a failed script shows the screen line by line.
Settings FindSettings(const Options& options) try {
  return Settings::Find(options.settings, options.dataDir);
} catch (const ContentError& error) {
  throw ContentError(OneLine(error.what()));
}

void Play(const Options& options) {
  std::ifstream file;
  if (options.script != "-") {
    file.open(options.script);
    if (!file || std::filesystem::is_directory(options.script))
      throw std::runtime_error("cannot read " + options.script);
  }
  Player player({.seed = options.seed,
                 .screenSize = Vec2(ParseScreenSize(options.screen)),
                 .dataDir = options.dataDir,
                 .startUnixTime = ParseMoment(options.now)},
                FindSettings(options));
  player.PrintLog();
  for (const char* words : kTroubleFromOutside) player.AllowError(words);
  PlayScript(player, file.is_open() ? file : std::cin);
  if (player.Restarted()) player.FinishStarting();  // The script may have ended with a restart.
}

}  // namespace
}  // namespace tg

int main(int argc, char** argv) {
  tg::Options options;
  CLI::App command("Plays the real game from a script, without a window and as fast as it can.", "playtest");
  command.add_option("--data-dir", options.dataDir, "Where progress is kept [a temporary folder]")->type_name("DIR");
  command.add_option("--settings", options.settings, "The settings")->type_name("FILE");
  command.add_option("--seed", options.seed, "The seed of all that is random")->capture_default_str();
  command.add_option("--now", options.now, "The date and time at the start")->capture_default_str();
  command.add_option("--screen", options.screen, "The size of the screen")->capture_default_str();
  command.add_option("SCRIPT", options.script, "The script, or - for standard input")->required();
  return tg::RunCommand(command, argc, argv, [&] { tg::Play(options); });
}
