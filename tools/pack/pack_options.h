#pragma once

#include <string>

namespace tg {

struct PackOptions {
  std::string content;                 // The folder of sources.
  std::string sounds, tables;          // The folders that the tools for these have filled.
  std::string mainFont, fallbackFont;  // Files.
  std::string cache;                   // Kept between builds.
  std::string scratch;                 // For this build alone.
  std::string out;
};

}  // namespace tg
