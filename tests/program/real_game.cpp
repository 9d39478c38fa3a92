#include "program/real_game.h"

#include <fmt/core.h>

#include <fstream>
#include "support/journal_reader.h"

namespace tg {

namespace fs = std::filesystem;

RealGame::RealGame()
    : environment{{"DISPLAY", ""},
                  {"WAYLAND_DISPLAY", ""},
                  {"SDL_VIDEODRIVER", "offscreen"},
                  {"SDL_AUDIODRIVER", "dummy"},
                  {"LANGUAGE", "en"},
                  {"MESA_SHADER_CACHE_DISABLE", "true"},
                  {"LP_NUM_THREADS", "2"},
                  // Built with the address sanitizer, the game's leak check at exit may crash on its own record of
                  // the TLS of libraries that the GL driver loads, when the game ends while starting. Without that
                  // record it still scans every thread's stack and static TLS.
                  {"ASAN_OPTIONS", "intercept_tls_get_addr=0"}} {}

void RealGame::Launch() {
  const std::string size = fmt::format("{}x{}", kWidth, kHeight);
  process.emplace(std::vector<std::string>{program, "--data-dir", folder.path, "--window", size}, environment);
}

void RealGame::LaunchToHomePage() {
  const int before = Reports("\"app_home\"");
  Launch();
  Await("the home page", [&] { return Reports("\"app_home\"") > before; });
}

void RealGame::Await(const std::string& what, const std::function<bool()>& done) {
  tg::Await(what, [&] {
    if (!process->Running()) throw std::runtime_error("the game ended before " + what + ": " + process->Output());
    return done();
  });
}

void RealGame::CopySaveTo(const std::string& otherFolder) const {
  for (const char* name : {"/save.db", "/save.db-wal"}) {
    std::error_code mayBeMissing;
    fs::copy_file(folder.path + name, otherFolder + name, mayBeMissing);
  }
}

std::string RealGame::Saved(const std::string& key) const {
  std::optional<PrefMap> values;
  // There is none until the game has made it, and the game may be holding it for a moment.
  tg::Await("a save that can be read", [&] {
    try {
      values = SaveFile(folder.path + "/save.db", SaveFile::Access::Read).Read();
    } catch (const SaveError&) {
    }
    return values.has_value();
  });
  return values->contains(key) ? ToText(values->at(key)) : "";
}

int RealGame::Reports(const std::string& text) const {
  int count = 0;
  for (const std::string& line : JournalReader(folder.path).Take()) count += line.find(text) != line.npos;
  return count;
}

}  // namespace tg
