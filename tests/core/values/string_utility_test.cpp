/*
 * Feeds table cells and display texts to the string helpers and compares what comes back. A cell
 * that can't be read gives a default instead of an exception, and for vectors and enums also a log
 * line, which the test takes. The text helpers are given characters of several bytes, so that
 * counting bytes would show up as a wrong result.
 */
#include "core/values/string_utility.h"

#include "core/events/game_event.h"
#include "support/run_test.h"

namespace tg {
namespace {

using StringUtilityTest = RunTest;
using S = StringUtility;

TEST_F(StringUtilityTest, WhatACellDoesNotSayIsZeroOrWhite) {
  // A number too large for int becomes 0 and is not clamped. The separator at the end opens one
  // more, empty cell, which gives the last 0.
  EXPECT_EQ(S::StringToIntArray(" +3|x|5000000000|-5|"), std::vector({3, 0, 0, -5, 0}));
  EXPECT_EQ(S::StringToFloatArray("1,000.5|1e2|1.5x"), std::vector({1000.5f, 100.0f, 0.0f}));
  EXPECT_EQ(S::StringToBoolArray(" TRUE |1|false"), std::vector({true, false, false}));
  // An empty last row has no numbers in it, whereas the same row read as strings holds one empty
  // string.
  EXPECT_EQ(S::StringToIntArray2D("1|2&3&"), (std::vector<IntArr>{{{1, 2}}, {{3}}, {}}));
  EXPECT_EQ(S::StringToStringArray2D("a&").back().array, std::vector<std::string>{""});
  EXPECT_EQ(S::StringToVector3Array("1,2,3,4;1,2", ';'), (std::vector<Vec3>{{1, 2, 3}, {0, 0, 0}}));
  EXPECT_TRUE(TakeLog("String to Vector3 error"));
  EXPECT_EQ(S::StringToColorArray("1,0,0|1,0,0,0.5|x"), std::vector({kRed, kRed.WithAlpha(0.5f), kWhite}));
  // A component outside 0 to 255 becomes 0, and a missing alpha is full.
  EXPECT_EQ(S::StringToColor32("255,256,-1"), (Color32{255, 0, 0, 255}));

  EXPECT_EQ(S::StringToEnumArray<GameEvent>("15|切换语言|14"),
            std::vector({GameEvent::去广告成功, GameEvent::切换语言, GameEvent{}}));
  EXPECT_TRUE(TakeLog("解析枚举错误 GameEvent : 14"));
}

TEST_F(StringUtilityTest, TheTextToolsWorkOnCharactersAndNotOnBytes) {
  // A wide character counts as two and é as one. Here 铁皮 takes four of the five places and a third
  // character would need six; the dots are not counted. In the next line é铁皮 fills exactly five.
  EXPECT_EQ(S::AbbrevStringWithinLength("铁皮卫士", 5, "..."), "铁皮...");
  EXPECT_EQ(S::AbbrevStringWithinLength("é铁皮", 5, "..."), "é铁皮");
  EXPECT_EQ(S::ToDBC("Ａ　铁～"), "A 铁~");
  EXPECT_EQ(S::FilterEmoji("a😀✂铁\uE000\u0378\xFF"), "a铁");
  EXPECT_FALSE(S::IsFilterEmoji("a铁"));
  EXPECT_EQ(S::Asc("铁"), '?');
  EXPECT_EQ(S::Chr(200), "?");
  EXPECT_EQ(S::AddColor("a", "b", Color{1, 0.5f, 0, 1}), "<color=#FF8000FF>ab</color>");
  EXPECT_EQ(S::Join(std::vector<std::string>{"", "a", ""}, "-"), "-a-");
}

TEST_F(StringUtilityTest, GroupsKeysByTheirNumber) {
  const std::vector<std::pair<std::string, int>> map{{"p_name2", 1}, {"other2", 2}, {"p_name10", 3}, {"p_count2", 4}};
  const auto groups = S::GetValuesWithoutPrefix(map, "p_");
  ASSERT_EQ(groups.size(), 2);
  // The entries with a 2 are gathered although the one with 10 stands between them, and their keys
  // lose both the prefix and the number.
  EXPECT_EQ(groups[0].entries, (decltype(map){{"name", 1}, {"count", 4}}));
  EXPECT_EQ(groups[1].tail, "10");
}

}  // namespace
}  // namespace tg
