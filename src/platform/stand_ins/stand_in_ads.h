#pragma once

#include <array>

#include "platform/stand_ins/ad_card.h"
#include "services/sdk/mediation_sdk.h"

namespace tg {

// Plays the mediation SDK with a local card and a banner strip. A load or a show takes effect at the start of the next
// frame, and a full-screen format loads again after each show. While a card shows, the game is suspended and out of
// focus, as it would be on a phone.
class StandInAds final : public MediationSdk {
 public:
  StandInAds();

  void Listen(AdFormat format, Listener listener) override { UnitOf(format).listener = std::move(listener); }
  void ListenToImpressions(ImpressionListener listener) override { impressionListener = std::move(listener); }
  void Load(AdFormat format, const std::string& unitId, const AdLoadOptions&) override;
  bool IsReady(AdFormat format, const std::string& unitId) const override;
  void Show(AdFormat format, const std::string&) override { UnitOf(format).wanted = true; }
  void HideBanner(const std::string&) override { UnitOf(AdFormat::Banner).wanted = false; }

  // For tests: what an ad network may do.
  bool fills = true, failsToShow = false;
  ParamValue ecpm = "0";

 private:
  struct Unit {
    std::string id;
    Listener listener;
    bool loading = false, loaded = false, wanted = false;
  };

  Unit& UnitOf(AdFormat format) { return units[static_cast<int>(format)]; }
  void Step();
  void FinishLoad(Unit& unit);
  void OpenCard(AdFormat format);
  void CloseCard(AdCard::Outcome outcome);
  void UpdateBanner();
  // Puts the unit's ad on the screen, or tells why not and gives null.
  Object* Present(const Unit& unit, const std::string& templateName);
  void Tell(const Unit& unit, AdNotice notice, Params info = {}) const;

  std::array<Unit, 3> units;
  ImpressionListener impressionListener;
  Handle<AdCard> card;
  AdFormat cardFormat = AdFormat::Rewarded;
  Handle<Object> banner;
};

}  // namespace tg
