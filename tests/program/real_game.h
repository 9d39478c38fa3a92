#pragma once

#include "common/temp_folder.h"
#include "engine/prefs/save_file.h"
#include "program/process.h"

namespace tg {

// The real program on a data folder of its own, and what can be seen of it from outside. It draws offscreen unless it
// is given a display.
class RealGame {
 public:
  static constexpr int kWidth = 270, kHeight = 480;  // Of its window.

  RealGame();

  void Launch();
  void LaunchToHomePage();
  // Throws as soon as the program ends instead.
  void Await(const std::string& what, const std::function<bool()>& done);

  // These two read a copy, so that they neither lock the save nor tidy up after a kill.
  void CopySaveTo(const std::string& otherFolder) const;
  std::string Saved(const std::string& key) const;  // Empty when there is none.
  // The lines of analytics.jsonl that contain the text.
  int Reports(const std::string& text) const;

  const TempFolder folder;
  std::string program = TINGUARD_PROGRAM;
  Process::Environment environment;
  std::optional<Process> process;
};

}  // namespace tg
