#include <fmt/format.h>

#include <map>

#include "bench.h"

int main(int argc, char** argv) {
  const std::map<std::string, tg::Figures (*)()> scenes = {
      {"battle", tg::BenchBattle},
      {"passes", tg::BenchPasses},
      {"sprites", tg::BenchSprites},
      {"talents", tg::BenchTalents},
  };

  const auto scene = argc == 2 ? scenes.find(argv[1]) : scenes.end();
  if (scene == scenes.end()) {
    fmt::print(stderr, "usage: bench NAME, where NAME is one of:");
    for (const auto& [name, play] : scenes) fmt::print(stderr, " {}", name);
    fmt::print(stderr, "\n");
    return 1;
  }
  try {
    std::vector<std::string> members;
    for (const auto& [name, figure] : scene->second()) members.push_back(fmt::format("\"{}\": {:.5g}", name, figure));
    fmt::print("{{{}}}\n", fmt::join(members, ", "));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
  }
}
