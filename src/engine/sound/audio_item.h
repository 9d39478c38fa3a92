#pragma once

#include <string>

#include "engine/assets/builtin.h"

namespace tg {

// A recording. A run with no device needs only its length.
struct SoundClip {
  AssetPtr<BytesAsset> file;  // WAV or Ogg Vorbis.
  float length = 0;
};

// A sound that can be asked for by its id, and the rules for playing it.
struct AudioItem {
  std::string id;
  SoundClip clip;
  std::string category;
  float volume = 1;
  bool loop = false;
  int voices = 4;           // One more than this at once ends the oldest.
  float gap = 0;            // A start fewer seconds than this after another is dropped.
  float variation = 0;      // Each start is up to this many semitones higher or lower.
  float maxDistance = 500;  // A sound with a place fades to nothing this far from the listener.
};

struct AudioCategory {
  std::string name;
  float volume = 1;
};

}  // namespace tg
