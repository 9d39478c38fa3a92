#pragma once

namespace tg {

// What the services need to know of the director, which lives in a layer above them.
class GameFacts {
 public:
  virtual ~GameFacts() = default;

  virtual int Level() const = 0;
  virtual int State() const = 0;  // The value of its GameState.

  // The one that was provided; until then, the saved level and the loading state.
  static const GameFacts& Current();
};

}  // namespace tg
