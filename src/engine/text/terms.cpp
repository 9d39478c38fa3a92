/*
 * Looks texts up in a dictionary that is kept per run and built from the built-in content. The
 * language chosen there takes part in each lookup, so a change shows with the next Get. Format
 * fetches a term and hands it to Fill, which puts in the arguments.
 */
#include "engine/text/terms.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "engine/assets/builtin.h"
#include "engine/prefs/prefs.h"
#include "engine/run/log.h"
#include "engine/run/run.h"

namespace tg {
namespace {

constexpr const char* kLanguageKey = "Language";

struct Dictionary {
  Dictionary() {
    if (const auto listed = LoadBuiltin<DataAsset>("Languages")) {
      for (const Value& entry : listed->value.items) languages.push_back({entry.key, entry.AsText()});
    }
    // Keeps front valid below when the content lists no languages.
    if (languages.empty()) languages.push_back({"en", "English"});
    if ((source = LoadBuiltin<DataAsset>("Terms"))) {
      for (const Value& term : source->value.items) terms[term.key] = &term;
    }

    // The system says something like "zh_CN.UTF-8".
    const std::string& system = Run::Current().Setup().systemLanguage;
    language = languages.front().code;
    // Tries the remembered language, then the system's, with zh_CN.UTF-8 cut to zh. A failed
    // Choose changes nothing, so the first listed language stands if both fail.
    Choose(Prefs::GetString(kLanguageKey)) || Choose(system.substr(0, system.find_first_of("_-.")));
  }

  bool Choose(std::string_view code) {
    if (std::ranges::find(languages, code, &Terms::LanguageInfo::code) == languages.end()) return false;
    language = code;
    return true;
  }

  AssetPtr<DataAsset> source;
  // Keys and values point into source, which must live as long as this map is used.
  std::unordered_map<std::string_view, const Value*> terms;
  std::vector<Terms::LanguageInfo> languages;
  std::string language;
};

}  // namespace

std::string Terms::Get(std::string_view key) {
  const auto& dictionary = RunLocal<Dictionary>();
  const auto found = dictionary.terms.find(key);
  if (found != dictionary.terms.end()) return (*found->second)[dictionary.language].AsText();
  Log::Warning("There is no term '{}'", key);
  return std::string(key);
}

bool Terms::Has(std::string_view key) { return RunLocal<Dictionary>().terms.contains(key); }

// Goes through the pattern once, so braces inside an argument are not replaced. With the arguments
// 3 and 5, "{0} of {1}" becomes "3 of 5", and {2} would stay.
std::string Terms::Fill(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string text;
  const char* const end = pattern.data() + pattern.size();
  for (const char* at = pattern.data(); at != end; ++at) {
    if (*at == '{') {
      std::size_t index = 0;
      const auto [close, error] = std::from_chars(at + 1, end, index);
      if (error == std::errc() && close != end && *close == '}' && index < arguments.size()) {
        text += arguments[index];
        at = close;
        continue;
      }
    }
    text += *at;
  }
  return text;
}

const std::vector<Terms::LanguageInfo>& Terms::Languages() { return RunLocal<Dictionary>().languages; }

const std::string& Terms::Language() { return RunLocal<Dictionary>().language; }

void Terms::SetLanguage(std::string_view code) {
  auto& dictionary = RunLocal<Dictionary>();
  // Throws before anything is changed or stored.
  if (!dictionary.Choose(code)) throw std::invalid_argument(fmt::format("There is no language '{}'", code));
  Prefs::SetString(kLanguageKey, dictionary.language);
}

}  // namespace tg
