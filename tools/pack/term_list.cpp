/*
 * Merges the terms of several files into one map while checking each against the list of
 * languages. Each term gets its own Report::Try, so its checks stand apart from those of the next.
 */
#include "term_list.h"

namespace tg {
namespace {

// Lists digits in ascending order and once each, so "{1} of {0}, {1}" gives "01": translations may
// reorder or repeat their places.
std::string Placeholders(const std::string& text) {
  std::string found;
  for (char digit = '0'; digit <= '9'; ++digit) {
    if (text.find(std::string{'{', digit, '}'}) != std::string::npos) found += digit;
  }
  return found;
}

void CheckTranslations(const Value& term, const Value& languages) {
  for (const Value& language : languages.items) {
    if (!term.Find(language.key)) term.Fail("term " + term.key + " lacks the language '" + language.key + "'");
  }
  for (const Value& translation : term.items) {
    if (!languages.Find(translation.key)) translation.Fail("there is no language '" + translation.key + "'");
    if (Placeholders(translation.AsText()) != Placeholders(term.items.front().AsText())) {
      translation.Fail("the translations of term " + term.key + " differ in their {} places");
    }
  }
}

}  // namespace

Value JoinTerms(const Documents& files, const Value& languages, Report& report) {
  Value terms{.kind = Value::Kind::Map};
  for (const auto& [name, file] : files) {
    for (const Value& term : file.items) {
      report.Try([&] {
        if (const Value* first = terms.Find(term.key)) term.Fail("term " + term.key + " is also at " + first->Where());
        // Added before its translations are checked, so later files are compared with this key
        // too.
        terms.items.push_back(term);
        CheckTranslations(term, languages);
      });
    }
  }
  return terms;
}

}  // namespace tg
