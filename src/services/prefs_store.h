/*
 * Wraps Prefs in typed getters and setters. Flags are kept as ints, big integers and lists as
 * texts, so a key should be read as the type it was written with. The getters that may store a
 * fallback are not const.
 */
#pragma once

#include <vector>

#include "core/singletons/singleton.h"
#include "core/values/big_int.h"
#include "engine/prefs/prefs.h"

namespace tg {

// Typed access to the preferences. Reading a text, a flag or a big integer that is missing stores its fallback.
class PrefsStore : public SingleTon<PrefsStore> {
 public:
  std::string GetString(std::string_view key, std::string_view fallback = {});
  void SetString(std::string_view key, std::string_view value) { Prefs::SetString(key, value); }
  // Unlike GetString, this does not store the fallback, so HasKey stays false after it.
  int GetInt(std::string_view key, int fallback = 0) const { return Prefs::GetInt(key, fallback); }
  void SetInt(std::string_view key, int value) { Prefs::SetInt(key, value); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Prefs::GetFloat(key, fallback); }
  void SetFloat(std::string_view key, float value) { Prefs::SetFloat(key, value); }
  bool GetBool(std::string_view key, bool fallback = false);
  // The bool converts to 1 or 0, and GetBool takes only 1 as true.
  void SetBool(std::string_view key, bool value) { Prefs::SetInt(key, value); }
  BigInt GetBigInt(std::string_view key, std::string_view fallback = "0");
  // Kept as text, since the value may be too large for an int.
  void SetBigInt(std::string_view key, const BigInt& value) { SetString(key, value.ToString()); }
  std::vector<int> GetIntList(std::string_view key) const;
  void SetIntList(std::string_view key, int value);  // Appends it.

  void Delete(std::string_view key) { Prefs::DeleteKey(key); }
  bool HasKey(std::string_view key) const { return Prefs::HasKey(key); }
};

}  // namespace tg
