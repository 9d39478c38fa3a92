#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/sound/audio_object.h"

namespace tg {

// Keeps one sound playing as the music: a new track fades the last one out. A playlist plays each of its tracks once,
// loop or not, and then starts over. While music is disabled its track waits, paused.
class MusicPlayer {
 public:
  MusicPlayer();
  static MusicPlayer& Current();

  Handle<AudioObject> Play(std::string_view id, const PlayOptions& options = {});  // Leaves the playlist.
  Handle<AudioObject> Track() const;                                               // Null once it has been stopped.

  // Each answers whether there was a track to act on.
  bool Stop(float fadeOut);
  bool Pause(float fadeOut);
  bool Unpause(float fadeIn);

  void SetEnabled(bool value);
  bool Enabled() const { return enabled; }

  const std::vector<std::string>& Playlist() const { return playlist; }
  void SetPlaylist(std::vector<std::string> ids);  // The track that is playing plays on.
  int Enqueue(std::string_view id);                // Answers the playlist's new length.
  Handle<AudioObject> PlayPlaylist();
  // Moves forward or back, round the ends. Null unless the playlist is playing.
  Handle<AudioObject> Skip(int tracks);
  bool PlaylistPlaying() const { return place.has_value(); }

 private:
  Handle<AudioObject> PlayEntry(int index);
  void Step();

  Handle<AudioObject> track;
  bool enabled = true;
  std::vector<std::string> playlist;
  std::optional<int> place;
};

}  // namespace tg
