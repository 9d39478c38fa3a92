/*
 * Runs the one scene named on the command line and prints its figures as JSON. Nothing is printed
 * here until the scene has returned, so a scene that throws leaves only a message on stderr and
 * exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <map>

#include "bench.h"

int main(int argc, char** argv) {
  const std::map<std::string, tg::Figures (*)(tg::Extent)> scenes = {
      {"battle", tg::BenchBattle},       {"battle-doubled", tg::BenchDoubledBattle},
      {"fight", tg::BenchFight},         {"headless", tg::BenchHeadless},
      {"home", tg::BenchHome},           {"memory", tg::BenchMemory},
      {"minimised", tg::BenchMinimised}, {"panels", tg::BenchPanels},
      {"passes", tg::BenchPasses},       {"saved-values", tg::BenchSavedValues},
      {"sprites", tg::BenchSprites},     {"start", tg::BenchStart},
      {"talents", tg::BenchTalents},
  };

  std::string scene;
  tg::Extent extent;
  CLI::App command("Measures the game, and prints the figures as one JSON object.", "bench");
  command.add_option("NAME", scene, "The scene")->required()->check(CLI::IsMember(scenes));
  command.add_flag("--brief", extent.brief, "Run only long enough to show that the scene works");
  // Returns from main itself after a bad argument or --help. Past this point the name is a key of
  // `scenes`, so at() finds it.
  CLI11_PARSE(command, argc, argv);
  try {
    tg::Figures figures = scenes.at(scene)(extent);
    // What else the machine was doing bears on every time.
    if (double load; getloadavg(&load, 1) == 1) figures.emplace_back("load", load);
    std::vector<std::string> members;
    for (const auto& [name, figure] : figures) members.push_back(fmt::format("\"{}\": {:.4g}", name, figure));
    // Doubled braces print as single ones, so the triple ones wrap the joined list in one pair.
    fmt::print("{{{}}}\n", fmt::join(members, ", "));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
  }
}
