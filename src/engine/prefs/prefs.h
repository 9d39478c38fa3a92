#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tg {

using PrefValue = std::variant<std::int64_t, double, std::string>;

// The longest saved text or blob that is read. The game writes none longer than a few KB, so a longer one is not its
// own, and reading it would cost every start the time it takes to read and copy it.
inline constexpr std::size_t kLongestSavedText = 64 * 1024;

// A saved value that was too long to read: the first kLongestSavedText + 1 bytes of it, and its length.
struct LongValue {
  std::string key, start;
  std::size_t size = 0;
};

// Small values that outlast the run, by key. All are held in memory, so reading is a hash lookup. A setter takes effect
// at once, and what a frame wrote is saved together at its end: a kill loses all of it or none. A write that fails is
// reported once and tried again. A run without a data folder keeps them in memory only.
class Prefs {
 public:
  // Takes the data folder and reads it; any first use does the same. Throws a std::runtime_error with a message for the
  // player when the folder cannot be used or another copy of the game has it.
  static void Open();

  // The fallback is for a key that is missing or holds another kind of value.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
  static void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
  static void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

  static bool HasKey(std::string_view key) { return Find(key) != nullptr; }
  // The values that were too long to read when the save was opened, which read as missing. Each is deleted from the
  // save at its next write; the first call gives them all, any later one none.
  static std::vector<LongValue> DropLongValues();
  static void DeleteKey(std::string_view key);

  // The value as it is stored, or null. The pointer lasts until the key is next written.
  static const PrefValue* Find(std::string_view key);
  static void Set(std::string_view key, PrefValue value);

  // Saves now, for what is written outside a frame.
  static void Save();
  // Once what this frame wrote is saved, copies the save to the one that takes the place of a save that is missing or
  // damaged. The game asks for it once a start has gone well, so that a value that breaks a start never reaches the
  // copy.
  static void TakeBackup();
  // For a game that quits of its own accord. A write that fails is tried again for a moment, and then what is lost is
  // said in one line.
  static void SaveBeforeQuitting();
};

// A text as it is, a number in decimal.
std::string ToText(const PrefValue& value);

}  // namespace tg
