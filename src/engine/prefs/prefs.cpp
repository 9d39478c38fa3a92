/*
 * Keeps the prefs in memory and writes only the changed keys to the save folder. Set and DeleteKey
 * change `values` and note the key in `unsaved`; the Save phase, Prefs::Save and
 * SaveBeforeQuitting all end in Write, which empties that list only after it has succeeded.
 */
#include "engine/prefs/prefs.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>
#include <ranges>
#include <thread>

#include "engine/prefs/save_folder.h"
#include "engine/run/log.h"
#include "engine/run/run.h"
#include "engine/run/time.h"

namespace tg {
namespace {

constexpr double kRetrySeconds = 1;
// At quit, a disk that is full may yet make room: a cache being flushed, a download that was cancelled.
constexpr auto kQuitPatience = std::chrono::seconds(2);
constexpr auto kQuitRetry = std::chrono::milliseconds(100);
constexpr int kKeysNamed = 4;

class Store {
 public:
  Store() {
    const std::string& path = Run::Current().Setup().dataDir;
    // With no folder the values live in memory alone. Touch then notes nothing, so `unsaved` stays
    // empty and Write does not reach for the folder.
    if (path.empty()) return;
    folder.emplace(path, values);
    Run::Current().Every(Phase::Save, [this] {
      // After a failure at 10.0 the next try here comes at 11.0; Prefs::Save does not wait.
      if (!failedAt || Time::RealNow() >= *failedAt + kRetrySeconds) Save();
      // A backup asked for during a failure waits until a write has succeeded.
      if (backupDue && !failedAt) {
        backupDue = false;
        folder->TakeBackup();
      }
    });
  }

  void TakeBackup() { backupDue = folder.has_value(); }

  std::vector<LongValue> DropLongValues() {
    if (!folder) return {};
    std::vector<LongValue> dropped = folder->TakeLongValues();
    // None is in memory, so the next write deletes each.
    for (const LongValue& value : dropped) unsaved.insert(value.key);
    return dropped;
  }

  void Touch(std::string_view key) {
    if (folder) unsaved.emplace(key);
  }

  void Save() {
    // Read first, since Write changes failedAt. Only the first failure in a row is logged as an
    // error; a success starts the row afresh.
    const bool failedBefore = failedAt.has_value();
    const auto failure = Write();
    if (!failure) return;
    if (!failedBefore) {
      Log::Error("Progress cannot be saved ({}). It is kept, and saved as soon as it can be.", *failure);
    } else {
      Log::Info("Progress still cannot be saved ({})", *failure);  // Only a developer wants to see each time.
    }
  }

  // Blocks the caller while it retries. The first try comes before the clock is looked at, so
  // there is at least one.
  void SaveBeforeQuitting() {
    const auto giveUp = std::chrono::steady_clock::now() + kQuitPatience;
    auto failure = Write();
    while (failure && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(kQuitRetry);
      failure = Write();
    }
    if (failure) Log::Error("Progress cannot be saved ({}), so {}", *failure, Unsaved());
  }

  PrefMap values;

 private:
  // Why it failed, if it did.
  std::optional<std::string> Write() {
    try {
      if (!unsaved.empty()) folder->Write(unsaved, values);
      // Reached only if nothing was thrown, so after a failure the keys stay for the next try.
      // Exceptions other than SaveError go on to the caller.
      unsaved.clear();
      failedAt.reset();
      savedAt = Time::RealNow();
      return {};
    } catch (const SaveError& error) {
      failedAt = Time::RealNow();
      return error.what();
    }
  }

  // When the last good write was, and a few of the keys written since.
  std::string Unsaved() const {
    // Counts the minute that has begun: 59 seconds give "minute", 130 give "3 minutes".
    const int minutes = static_cast<int>((Time::RealNow() - savedAt) / 60) + 1;
    std::string named;
    for (const std::string& key : unsaved | std::views::take(kKeysNamed)) named += (named.empty() ? "" : ", ") + key;
    if (std::ssize(unsaved) > kKeysNamed) named += fmt::format(" and {} more", std::ssize(unsaved) - kKeysNamed);
    return fmt::format("what changed in the last {} is lost: {}",
                       minutes == 1 ? "minute" : fmt::format("{} minutes", minutes), named);
  }

  std::optional<SaveFolder> folder;
  PrefKeys unsaved;
  std::optional<double> failedAt;
  double savedAt = 0;  // When all was last saved.
  bool backupDue = false;
};

}  // namespace

void Prefs::Open() { RunLocal<Store>(); }

// The pointer leads into the store, so use it before the next Set or DeleteKey.
const PrefValue* Prefs::Find(std::string_view key) {
  const PrefMap& values = RunLocal<Store>().values;
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

int Prefs::GetInt(std::string_view key, int fallback) {
  // std::get_if takes null and gives null, so a missing key and a value of another type both end
  // in the fallback.
  const auto* number = std::get_if<std::int64_t>(Find(key));
  // A stored 3000000000 comes back as 2147483647 instead of wrapping round.
  return number ? static_cast<int>(std::clamp<std::int64_t>(*number, INT_MIN, INT_MAX)) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const PrefValue* value = Find(key);
  if (const auto* real = std::get_if<double>(value)) return static_cast<float>(*real);
  // A whole number serves as a float too, while GetInt does not take a real one.
  if (const auto* whole = std::get_if<std::int64_t>(value)) return static_cast<float>(*whole);
  return fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const auto* text = std::get_if<std::string>(Find(key));
  return text ? *text : std::string(fallback);
}

void Prefs::Set(std::string_view key, PrefValue value) {
  // An equal value causes no write. A whole 1 and a real 1.0 count as different, since variants
  // that hold different types are unequal.
  if (const PrefValue* old = Find(key); old && *old == value) return;
  Store& store = RunLocal<Store>();
  store.values.insert_or_assign(std::string(key), std::move(value));
  store.Touch(key);
}

void Prefs::DeleteKey(std::string_view key) {
  Store& store = RunLocal<Store>();
  // The key is noted although it has left `values`: a noted key without a value is what the next
  // write deletes.
  if (store.values.erase(std::string(key)) > 0) store.Touch(key);
}

std::vector<LongValue> Prefs::DropLongValues() { return RunLocal<Store>().DropLongValues(); }

void Prefs::Save() { RunLocal<Store>().Save(); }

void Prefs::TakeBackup() { RunLocal<Store>().TakeBackup(); }

void Prefs::SaveBeforeQuitting() { RunLocal<Store>().SaveBeforeQuitting(); }

std::string ToText(const PrefValue& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace tg
