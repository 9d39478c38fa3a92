/*
 * Simulates ads with a few flags for each format. Load, Show and HideBanner only set flags, and
 * Step acts on them once a frame: it finishes loads, moves the open card on, opens wanted cards
 * and then settles the banner. Notices go through CallbackThread, so a listener may run inside
 * Step or on another thread.
 */
#include "platform/stand_ins/stand_in_ads.h"

#include <utility>

#include "engine/assets/builtin.h"
#include "engine/run/run.h"
#include "engine/run/time.h"
#include "platform/stand_ins/callback_thread.h"

namespace tg {

StandInAds::StandInAds() {
  Run::Current().Every(Phase::Platform, [this] { Step(); });
}

void StandInAds::Load(AdFormat format, const std::string& unitId, const AdLoadOptions&) {
  UnitOf(format).id = unitId;
  UnitOf(format).loading = true;
}

bool StandInAds::IsReady(AdFormat format, const std::string& unitId) const {
  const Unit& unit = units[static_cast<int>(format)];
  // Turning fills off also makes an ad that has already loaded unready.
  return fills && unit.loaded && unit.id == unitId;
}

void StandInAds::Step() {
  for (Unit& unit : units) {
    // The flag is cleared first, so a Load made by the listener during the notice is kept for the
    // next frame.
    if (std::exchange(unit.loading, false)) FinishLoad(unit);
  }
  if (card) {
    if (const auto outcome = card->Advance(Time::RealDelta())) CloseCard(*outcome);
  }
  // Comes after closing, so a new card can open in the frame in which the last one ends. If both
  // formats are wanted, the rewarded one goes first.
  for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
    if (std::exchange(UnitOf(format).wanted, false)) OpenCard(format);
  }
  UpdateBanner();
}

void StandInAds::FinishLoad(Unit& unit) {
  unit.loaded = fills && !unit.id.empty();
  unit.loaded ? Tell(unit, AdNotice::Loaded) : Tell(unit, AdNotice::LoadFailed, {{"message", "no fill"}});
}

void StandInAds::OpenCard(AdFormat format) {
  Unit& unit = UnitOf(format);
  if (card) return Tell(unit, AdNotice::ShowFailed, {{"message", "another ad is showing"}});
  const Object* object = Present(unit, "AdCard");
  if (!object) return;

  // A show uses up the load. Present still needs the flag, so it is cleared only now.
  unit.loaded = false;
  cardFormat = format;
  card = &object->Require<AdCard>();
  card->Begin(format == AdFormat::Rewarded);
  Run::Current().SetFocused(false);
  Run::Current().SetSuspended(true);
}

void StandInAds::CloseCard(AdCard::Outcome outcome) {
  std::exchange(card, nullptr)->Self().Destroy();
  Run::Current().SetSuspended(false);
  Run::Current().SetFocused(true);

  Unit& unit = UnitOf(cardFormat);
  // Reward goes before Closed, so that a listener knows by the end whether it was earned.
  if (outcome == AdCard::Outcome::Watched) Tell(unit, AdNotice::Reward);
  Tell(unit, AdNotice::Closed);
  unit.loading = true;
}

void StandInAds::UpdateBanner() {
  Unit& unit = UnitOf(AdFormat::Banner);
  // A failed attempt clears wanted, so the failure is told once and not in each frame.
  if (unit.wanted && !banner) {
    banner = Present(unit, "AdBanner");
    unit.wanted = banner.Get() != nullptr;
  } else if (!unit.wanted && banner) {
    std::exchange(banner, nullptr)->Destroy();
  }
}

Object* StandInAds::Present(const Unit& unit, const std::string& templateName) {
  const TemplatePtr source = LoadBuiltin<Template>(Template::PathOf("Builtin/" + templateName));
  if (failsToShow || !unit.loaded || !source) {
    Tell(unit, AdNotice::ShowFailed, {{"message", "nothing to show"}});
    return nullptr;
  }
  Object& object = source->Instantiate();
  const Params info{
      {"tpAdUnitId", unit.id}, {"ecpm", ecpm}, {"adSourceName", "placeholder"}, {"isBiddingNetwork", false}};
  Tell(unit, AdNotice::Impression, info);
  // The callback keeps its own copy of info, because the local one may be gone when another thread
  // runs it.
  if (impressionListener) RunLocal<CallbackThread>().Post([listener = impressionListener, info] { listener(&info); });
  return &object;
}

void StandInAds::Tell(const Unit& unit, AdNotice notice, Params info) const {
  if (!unit.listener) return;
  RunLocal<CallbackThread>().Post(
      [listener = unit.listener, notice, id = unit.id, info] { listener(notice, id, info); });
}

}  // namespace tg
