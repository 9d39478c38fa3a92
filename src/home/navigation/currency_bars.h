#pragma once

#include "core/values/big_int.h"
#include "engine/scene/object.h"

namespace tg {

class Text;

// The coin balance and the board's income, at the top of every screen: UIManager::CoinRoot().Require<CoinRoot>().
class CoinRoot final : public Component {
 public:
  void Bind(Binder& bind) override;

  // Shows that so many coins have landed. It credits nothing.
  void SpawnCoinFlyText(const BigInt& count);
  void OnClickBuyButton();

  Handle<Object> coinIcon;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void DrawCount();
  void DrawProfit();

  Handle<Text> coinCountText, coinProfitText;
  Handle<Object> flyTextRoot;
  bool isSpeedUp = false;  // The income shows doubled.
};

// The diamond balance, beside the coins.
class DiamondRoot final : public Component {
 public:
  void Bind(Binder& bind) override;

  // Shows that so many diamonds have landed. It credits nothing.
  void SpawnDiamondFlyText(const BigInt& count);
  void OnClickBuyButton();

  Handle<Object> diamondIcon;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { DrawCount(); }
  void DrawCount();

  Handle<Text> diamondCountText;
  Handle<Object> flyTextRoot;
};

}  // namespace tg
