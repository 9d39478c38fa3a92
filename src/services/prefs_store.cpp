/*
 * Holds the reads that store a fallback or convert, and the list of ints kept as one text.
 */
#include "services/prefs_store.h"

#include "core/values/number_utils.h"
#include "data/store/comma_list.h"

namespace tg {

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) {
  // Once stored, the fallback is a saved value like any other, and a later call with a different
  // fallback gets the first one.
  if (!HasKey(key)) SetString(key, fallback);
  return Prefs::GetString(key, fallback);
}

bool PrefsStore::GetBool(std::string_view key, bool fallback) {
  if (!HasKey(key)) SetBool(key, fallback);
  return GetInt(key, fallback) == 1;
}

BigInt PrefsStore::GetBigInt(std::string_view key, std::string_view fallback) {
  const std::optional<BigInt> saved = NumberUtils::ParseSavedAmount(GetString(key, fallback));
  // A saved text that does not parse yields the fallback but is not overwritten.
  return saved ? *saved : NumberUtils::LocalBigNumParse(fallback);
}

std::vector<int> PrefsStore::GetIntList(std::string_view key) const { return FromCommaList(SavedText(key)); }

void PrefsStore::SetIntList(std::string_view key, int value) {
  // Reads the whole list, adds at the end and writes it all back; duplicates stay.
  std::vector<int> list = GetIntList(key);
  list.push_back(value);
  SetString(key, ToCommaList(list));
}

}  // namespace tg
