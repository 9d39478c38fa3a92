#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace tg {

// Whether there is nothing but plain spaces.
bool IsBlankAdvice(std::string_view advice);

// The contacts that were given, each followed by its kind: "ann@example.org(Email)555(Phone)".
std::string JoinContacts(std::string_view facebook, std::string_view email, std::string_view phone);

// The form is laid out for 16:9, and shrinks on a screen that is squarer.
float FeedbackFormScale(Vec2 screenSize);

}  // namespace tg
