/*
 * Turns a settings file into a Settings value, refusing whatever it does not understand. Find
 * picks the file, Read limits its size and parses it, and From walks the resulting tree. The small
 * readers take a pointer that is null when the key is missing, and then leave their target alone,
 * so the defaults of Settings remain. A wrong value ends the reading with an exception, so no
 * half-read Settings reaches the caller.
 */
#include "app/settings.h"

#include <cstdio>
#include <filesystem>
#include <map>

#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/base/yaml.h"

namespace tg {
namespace {

// A settings file holds a few lines. One far longer is not one.
constexpr std::uintmax_t kMaxBytes = 64 * 1024;

// Builds messages such as: 'have_ad' must be true or false, not 'maybe'. The root has no key and
// is called the settings; a value without text, such as a map, drops the last part.
[[noreturn]] void Refuse(const Value& value, const std::string& expected) {
  const std::string name = value.key.empty() ? "the settings" : "'" + value.key + "'";
  value.Fail(name + " must be " + expected + (value.text.empty() ? "" : ", not '" + value.text + "'"));
}

// The map of that key, which has no keys but these. It is empty when the key is missing.
const Value& Section(const Value* section, std::initializer_list<std::string_view> keys) {
  // Static, because a reference to it is returned and must stay valid after the call.
  static const Value kEmpty{.kind = Value::Kind::Map};
  // A key written with nothing after it counts as missing, so a section may be left with all its
  // lines commented out.
  if (!section || section->kind == Value::Kind::Null) return kEmpty;
  if (section->kind != Value::Kind::Map) Refuse(*section, "a map");
  section->AllowOnly(keys);
  return *section;
}

std::string TextOf(const Value& value) {
  // Only a map or a list has items. An empty text passes, and callers that need more check for it
  // themselves.
  if (!value.items.empty()) Refuse(value, "a text");
  return value.text;
}

void ReadChoice(const Value* value, const std::string& yes, const std::string& no, bool& target) {
  if (!value) return;
  // The match is exact, so true is accepted for a choice of true or false, but True is not.
  if (value->text != yes && value->text != no) Refuse(*value, yes + " or " + no);
  target = value->text == yes;
}

void ReadAddress(const Value* value, std::string& target) {
  if (!value) return;
  target = TextOf(*value);
  // An empty address is allowed and overwrites the default, unlike a missing key, which keeps it.
  if (!target.empty() && !target.starts_with("http://") && !target.starts_with("https://")) {
    Refuse(*value, "empty or an address that starts with http:// or https://");
  }
}

void ReadDate(const Value* value, std::chrono::year_month_day& target) {
  if (!value) return;
  unsigned year = 0, month = 0, day = 0;
  char rest;
  // The trailing %c makes 2024-02-27x convert four items instead of three, which refuses it.
  const bool read = std::sscanf(value->text.c_str(), "%4u-%2u-%2u%c", &year, &month, &day, &rest) == 3;
  target = std::chrono::year(year) / month / day;
  // The calendar check catches what the pattern lets through: 2024-02-30 converts three numbers
  // but is no date. Parts that were not read stay 0, which is no valid month or day.
  if (!read || !target.ok() || year < 1970) Refuse(*value, "a date such as 2024-02-27");
}

// No message may quote an id, since ids are secrets.
void ReadIds(const Value* ids, ServiceSettings& services) {
  if (!ids || ids->kind == Value::Kind::Null) return;
  // Fail is called directly because Refuse would add the value's text to the message, and that
  // could be an id.
  if (ids->kind != Value::Kind::Map) ids->Fail("'ids' must be a map");
  // Maps each accepted name to the string it fills. The pointers lead into the caller's services,
  // so the table must not outlive this call.
  std::map<std::string_view, std::string*> targets{{"RevenueAppId", &services.revenueAppId},
                                                   {"RevenueAppKey", &services.revenueAppKey}};
  for (const auto& [name, field] : SDKIdSet::Fields()) targets[name] = &(services.ids.*field);
  for (const Value& id : ids->items) {
    // The message quotes the key only, never the text beside it.
    if (!targets.contains(id.key)) id.Fail("there is no id '" + id.key + "'");
    *targets[id.key] = TextOf(id);
  }
}

}  // namespace

Settings Settings::From(const Value& root) {
  Settings settings;
  // A misspelt key is refused here rather than ignored. The names under ids are left to ReadIds,
  // which checks them against its own table.
  const Value& all = Section(&root, {"run_mode", "have_ad", "servers", "ids", "device", "season_start"});
  ReadChoice(all.Find("run_mode"), "Debug", "Release", settings.debug);
  ReadChoice(all.Find("have_ad"), "true", "false", settings.haveAd);
  ReadDate(all.Find("season_start"), settings.seasonStart);
  ReadChoice(Section(all.Find("device"), {"online"}).Find("online"), "true", "false", settings.online);

  const Value& servers = Section(all.Find("servers"), {"config", "events", "test_events", "privacy_policy"});
  ReadAddress(servers.Find("config"), settings.services.servers.config);
  ReadAddress(servers.Find("events"), settings.services.servers.events);
  ReadAddress(servers.Find("test_events"), settings.services.servers.testEvents);
  ReadAddress(servers.Find("privacy_policy"), settings.services.servers.privacyPolicy);

  ReadIds(all.Find("ids"), settings.services);
  return settings;
}

Settings Settings::Read(const std::string& path) {
  std::error_code unknown;
  // What is not a regular file is refused by ReadFile, which does not wait on a pipe.
  if (const std::uintmax_t size = std::filesystem::file_size(path, unknown); !unknown && size > kMaxBytes) {
    throw ContentError(fmt::format("{}: a settings file cannot be longer than {} KB, and this one has {} KB", path,
                                   kMaxBytes / 1024, size / 1024));
  }
  return From(ParseYamlWithoutAliases(ReadFile(path), path));
}

Settings Settings::Find(const std::string& path, const std::string& dataDir) {
  // A file named by the caller is read without asking whether it exists, so a wrong name is an
  // error and not a silent return to the defaults.
  if (!path.empty()) return Read(path);
  const std::string usual = dataDir + "/settings.yaml";
  std::error_code unreadable;
  // Without a data folder, or when the file is absent or cannot be looked up, the defaults are
  // used.
  return !dataDir.empty() && std::filesystem::exists(usual, unreadable) ? Read(usual) : Settings{};
}

}  // namespace tg
