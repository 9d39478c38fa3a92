#pragma once

#include "engine/scene/object.h"
#include "engine/tweens/tween.h"

// The motions that popups share.
namespace tg {

// The two openings of a popup's body, its child "Bg". Both run on real time, since popups also open while game time
// stands, and start afresh when a popup is shown again.

// From a point: nothing for `delay` seconds, past full size in `grow`, then back.
void PopIn(Object& body, float grow = 0.173f, float delay = 0.06f);

// From a horizontal line, with a bounce. The quick one starts sooner and swings further.
enum class Unfolding { Calm, Quick };
void Unfold(Object& body, Unfolding style = Unfolding::Calm);

// Turns the light behind a reward, once in twenty seconds and without end. Add OnRealTime where it must not stop.
Tween TurnLight(Object& light);

// Swells an icon for a moment, when something lands on it.
void Punch(Object& icon);

}  // namespace tg
