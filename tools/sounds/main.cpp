/*
 * Runs MakeSounds on the two given folders; exits with 2 for wrong usage, 1 for an error.
 */
#include <fmt/core.h>

#include "make_sounds.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: make_sounds RECIPE_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  try {
    tg::MakeSounds(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
