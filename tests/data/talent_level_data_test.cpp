#include "data/talent_level_data.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

using Levels = std::vector<TalentLevelData>;

// What a damaged or odd text reads as: each record that the parser finished is kept, even when the text breaks later.
TEST(TalentLevelData, ATextReadsAsTheRecordsFinishedBeforeAnyFault) {
  const TalentLevelData attack{true}, health{false, true};
  const struct {
    std::string text;
    Levels levels;
    bool sound;
  } cases[] = {
      {"", {}, true},
      {"[]", {}, true},
      {R"([{"attackUnlocked":true},{"healthUnlocked":true,"other":[1,{"attackUnlocked":true}]}])",
       {attack, health},
       true},
      {R"([{"attackUnlocked":false,"attackUnlocked":true}])", {attack}, true},
      {R"([{"attackUnlocked":1,"attackUnlocked":true}])", {attack}, true},
      {R"([{"attackUnlocked":true,"attackUnlocked":1}])", {{}}, false},
      {R"([{"attackUnlocked":{"a":true}},{"healthUnlocked":[true]}])", {{}, {}}, false},
      {R"([7,null,[true],{"attackUnlocked":true}])", {{}, {}, {}, attack}, false},
      {R"([{"attackUnlocked":true},{"attackUnl)", {attack}, false},
      {R"([{"attackUnlocked":true}] [)", {attack}, false},
      {R"([{"attackUnlocked":true},])", {attack}, false},
      {R"({"a":[{"attackUnlocked":true}]})", {}, false},
      {"true", {}, false},
      {"   ", {}, false},
  };
  for (const auto& [text, levels, sound] : cases) {
    SCOPED_TRACE(text);
    const ParsedTalents parsed = TalentsFromJson(text);
    EXPECT_EQ(parsed.levels, levels);
    EXPECT_EQ(parsed.sound, sound);
  }
}

// Long lists read whole and in order, and a fault at their end costs none of the records before it. Of a list longer
// than asked for, the first records are read.
TEST(TalentLevelData, ALongListReadsRecordByRecord) {
  Levels levels(200'000);
  for (int i = 0; i < std::ssize(levels); ++i)
    levels[i] = {i % 2 == 0, i % 3 == 0, i % 5 == 0, i % 7 == 0, i % 11 == 0};
  const std::string text = ToJson(levels);

  ParsedTalents parsed = TalentsFromJson(text);
  EXPECT_TRUE(parsed.sound);
  EXPECT_TRUE(parsed.levels == levels);

  parsed = TalentsFromJson(text.substr(0, text.size() - 10));
  EXPECT_FALSE(parsed.sound);
  EXPECT_TRUE(parsed.levels == Levels(levels.begin(), levels.end() - 1));

  parsed = TalentsFromJson(text, 40);
  EXPECT_FALSE(parsed.sound);
  EXPECT_TRUE(parsed.levels == Levels(levels.begin(), levels.begin() + 40));
  EXPECT_TRUE(TalentsFromJson(ToJson(Levels(levels.begin(), levels.begin() + 40)), 40).sound);
}

}  // namespace
}  // namespace tg
