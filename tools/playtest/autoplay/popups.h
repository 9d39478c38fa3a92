#pragma once

#include <string_view>

#include "playtest/autoplay/hands.h"

namespace tg {

// The name of the ad or popup in front; empty when there is none.
std::string FrontPopup();

// Sits through ads, takes what is free and closes the rest, until no popup is left or `keep` is in front.
void ClearPopups(Hands& hands, std::string_view keep = {});

// Taps the control, and clears away what that brings up.
bool TapThrough(Hands& hands, std::string_view path, std::string_view keep = {});

}  // namespace tg
