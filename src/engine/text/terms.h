#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace tg {

// The game's texts by key, in the current language. That is the system's language, if the content has it, until the
// player picks one, which is remembered. content/data/Languages.yaml lists them, and its first is the default.
class Terms {
 public:
  struct LanguageInfo {
    std::string code, name;  // "zh", and what it calls itself.
  };

  // A key that is no term is logged as a warning and stands for itself.
  static std::string Get(std::string_view key);
  static bool Has(std::string_view key);
  // The term with {0}, {1}, ... replaced by the arguments.
  template <class... Args>
  static std::string Format(std::string_view key, const Args&... args) {
    return Fill(Get(key), {fmt::format("{}", args)...});
  }
  // Braces that name no argument stay as they are.
  static std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments);

  static const std::vector<LanguageInfo>& Languages();
  static const std::string& Language();
  // Throws for a code that is not among the languages.
  static void SetLanguage(std::string_view code);
};

}  // namespace tg
