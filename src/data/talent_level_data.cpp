#include "data/talent_level_data.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>

#include "data/saved_json.h"

namespace tg {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::pair<const char*, bool TalentLevelData::*> kMembers[] = {
    {"attackUnlocked", &TalentLevelData::attackUnlocked},
    {"healthUnlocked", &TalentLevelData::healthUnlocked},
    {"defenseUnlocked", &TalentLevelData::defenseUnlocked},
    {"critDamageUnlocked", &TalentLevelData::critDamageUnlocked},
    {"critProbabilityUnlocked", &TalentLevelData::critProbabilityUnlocked},
};

// Takes each record as the parser finishes it, so that a fault further on does not cost the earlier ones. It holds
// only the record under way, never the list, so its cost is that of reading the text once; and it stops at the record
// past `most`. A record that is no object reads as all false; in one that is, a member that is not a boolean reads as
// false, and of a member given twice the last counts. Either makes the text unsound.
class Reader final : public nlohmann::json_sax<Json> {
 public:
  Reader(ParsedTalents& parsed, std::size_t most) : parsed(parsed), most(most) {}

  bool null() override { return Value(kOther); }
  bool boolean(bool value) override { return Value(value ? kTrue : kFalse); }
  bool number_integer(number_integer_t) override { return Value(kOther); }
  bool number_unsigned(number_unsigned_t) override { return Value(kOther); }
  bool number_float(number_float_t, const string_t&) override { return Value(kOther); }
  bool string(string_t&) override { return Value(kOther); }
  bool binary(binary_t&) override { return Value(kOther); }
  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    if (depth == kInRecord) {
      member = -1;
      for (int i = 0; i < std::ssize(kMembers); ++i) {
        if (name == kMembers[i].first) member = i;
      }
    }
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return Unsound(); }

 private:
  enum Seen { kAbsent, kTrue, kFalse, kOther };
  // How many lists and objects are open: the list is 1, a record 2.
  static constexpr int kInList = 1, kInRecord = 2;

  bool Value(Seen seen) {
    if (depth == 0) return Unsound();  // The text is no list.
    if (depth == kInList) return Take({}, false);
    if (depth == kInRecord && member >= 0) members[member] = seen;
    return true;
  }

  bool Open(bool isObject) {
    if (depth == 0 && isObject) return Unsound();
    if (depth == kInList) {
      if (parsed.levels.size() == most) return Unsound();
      recordIsObject = isObject;
      members.fill(kAbsent);
    }
    if (depth == kInRecord && member >= 0) members[member] = kOther;
    ++depth;
    return true;
  }

  bool Close() {
    if (--depth != kInList) return true;
    TalentLevelData level;
    bool sound = recordIsObject;
    for (int i = 0; i < std::ssize(kMembers); ++i) {
      sound &= members[i] != kOther;
      level.*kMembers[i].second = members[i] == kTrue;
    }
    return Take(level, sound);
  }

  bool Take(const TalentLevelData& level, bool sound) {
    if (parsed.levels.size() == most) return Unsound();
    parsed.levels.push_back(level);
    parsed.sound &= sound;
    return true;
  }

  bool Unsound() {
    parsed.sound = false;
    return false;
  }

  ParsedTalents& parsed;
  const std::size_t most;
  int depth = 0, member = -1;
  bool recordIsObject = false;
  std::array<Seen, std::size(kMembers)> members{};
};

}  // namespace

std::string ToJson(const std::vector<TalentLevelData>& levels) {
  Json list = Json::array();
  for (const TalentLevelData& level : levels) {
    Json record;
    for (const auto& [name, member] : kMembers) record[name] = level.*member;
    list.push_back(std::move(record));
  }
  return list.dump();
}

ParsedTalents TalentsFromJson(std::string_view text, std::size_t most) {
  ParsedTalents parsed;
  if (text.empty()) return parsed;
  if (NestsTooDeep(text)) return {.sound = false};
  Reader reader(parsed, most);
  Json::sax_parse(text, &reader);
  return parsed;
}

}  // namespace tg
