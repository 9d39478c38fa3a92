/*
 * Runs the game as a program: main describes the options, and RunCommand parses them, calls Play
 * and turns anything thrown into one line of error and exit code 1. Play makes the App first,
 * because the content check reads the current run's setup. The window opens only after the content
 * and the saved values have been accepted, so a failure there shows no window. The devices are
 * provided before the scene starts.
 */
#include <algorithm>
#include <glm/common.hpp>
#include <random>

#include "app/app.h"
#include "app/command_line.h"
#include "app/content_check.h"
#include "app/screen_size.h"
#include "core/resources/resource_loader.h"
#include "engine/prefs/prefs.h"
#include "engine/run/log.h"
#include "engine/ui/canvas.h"
#include "platform/audio/sdl_audio_device.h"
#include "platform/stand_ins/stand_ins.h"
#include "platform/system.h"
#include "platform/window/game_window.h"

namespace tg {
namespace {

struct Options {
  // An empty dataDir stands for the default folder, and empty settings for the settings file in
  // the data folder.
  std::string dataDir, settings, window = "540x960";
};

// A screen of the window's shape on which the canvas just fits.
Vec2 ScreenFor(Vec2 window) {
  // Each part is the factor that brings one side to the reference size. The larger one makes both
  // sides at least that long: for a reference of 1000x2000, a 500x800 window gives 2 and 2.5, and
  // so a screen of 1250x2000.
  const Vec2 scale = CanvasScaler::kReferenceSize / window;
  return glm::round(window * std::max(scale.x, scale.y));
}

void Play(const Options& options) {
  const PixelSize windowSize = ParseScreenSize(options.window);
  // The folder is settled once, so that the saved progress and the search for settings.yaml agree
  // on it.
  const std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  App app({.seed = std::random_device()(),
           .screenSize = ScreenFor(windowSize),
           .dataDir = dataDir,
           .systemLanguage = SystemLanguage(),
           .unixTime = SystemUnixTime,
           .utcOffset = SystemUtcOffset},
          Settings::Find(options.settings, dataDir));
  app.PrintLog();
  CheckContent();
  Prefs::Open();  // A second copy is refused before it has shown a window.
  GameWindow window(windowSize);
  Provide<AudioDevice>(OpenAudioDevice());
  UseThisMachine();
  app.Start();
  // Content can be loaded only with a run in place; without an icon the window keeps the one it
  // has.
  if (const auto icon = ResourceLoader::LoadResource<Sprite>(Sprite::PathOf("Loading/window_icon")))
    window.SetIcon(*icon);
  window.Play();
  // Reached only when the window's loop returns normally; an exception goes past it to RunCommand.
  Prefs::SaveBeforeQuitting();
}

}  // namespace
}  // namespace tg

int main(int argc, char** argv) {
  tg::Options options;
  CLI::App command("Merge wind-up tin robots and hold the fence against the goo.", "tinguard");
  command.set_version_flag("--version", "Tinguard " TINGUARD_VERSION);
  // An empty name would quietly mean the usual folder, which is surely not what was meant.
  command.add_option("--data-dir", options.dataDir, "Where progress is kept [$XDG_DATA_HOME/tinguard]")
      ->type_name("DIR")
      ->check(
          CLI::Validator([](const std::string& folder) { return folder.empty() ? "a folder must be named" : ""; }, ""));
  command.add_option("--settings", options.settings, "The settings [settings.yaml in the data folder]")
      ->type_name("FILE");
  command.add_option("--window", options.window, "The window's first size, and the picture's shape [540x960]")
      ->type_name("WxH");
  // Both lambdas and options refer to locals of main, which outlive the call.
  return tg::RunCommand(
      command, argc, argv, [&] { tg::Play(options); }, tg::OneLine);
}
