#pragma once

#include "core/singletons/mono_singleton.h"
#include "engine/scene/binder.h"

namespace tg {

// Two slots for the scene's music sources. It plays nothing: AudioManager does.
class SoundManager final : public MonoSingleton<SoundManager> {
 public:
  void Bind(Binder& bind) override {
    bind.Optional("homeBgm", homeBgm);
    bind.Optional("gameBgm", gameBgm);
  }

  Handle<Object> homeBgm, gameBgm;
};

}  // namespace tg
