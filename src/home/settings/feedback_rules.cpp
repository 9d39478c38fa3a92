/*
 * Holds the form's text and scale calculations, which depend on their arguments alone.
 */
#include "home/settings/feedback_rules.h"

#include <algorithm>

namespace tg {

// An empty text is blank too, while a tab or line break counts as content.
bool IsBlankAdvice(std::string_view advice) { return advice.find_first_not_of(' ') == advice.npos; }

std::string JoinContacts(std::string_view facebook, std::string_view email, std::string_view phone) {
  const auto tagged = [](std::string_view contact, const char* kind) {
    return contact.empty() ? "" : std::string(contact) + kind;
  };
  return tagged(facebook, "(Facebook)") + tagged(email, "(Email)") + tagged(phone, "(Phone)");
}

float FeedbackFormScale(Vec2 screenSize) {
  const auto [shorter, longer] = std::minmax(screenSize.x, screenSize.y);
  // For 1536 by 2048, 1.333 / 1.778 gives 0.75; longer screens stop at 1.
  return std::min(longer / shorter / (16.0f / 9), 1.0f);
}

}  // namespace tg
