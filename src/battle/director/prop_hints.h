#pragma once

namespace tg {

class GameManager;

// Decides when the hero thinks of a prop. The bomb and the bag each get one chance in a wave or a visit home, which
// is spent even if the bubble cannot show.
class PropHints {
 public:
  explicit PropHints(const GameManager& director) : director(director) {}

  void ResetTipBubble();
  void CheckCrowd();
  void UpdateTipBubble(bool healing);

 private:
  void ShowBombTip();
  bool NeedsHealing() const;

  const GameManager& director;
  bool isThisWaveTipedBomb = false, isThisWaveTipedHeal = false;
};

}  // namespace tg
