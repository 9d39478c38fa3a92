#include "data/saved_json.h"

#include <gtest/gtest.h>

#include <string>

namespace tg {
namespace {

// Lists within lists, `depth` of them, around what is given.
std::string Nested(int depth, const std::string& inside = "") {
  return std::string(depth, '[') + inside + std::string(depth, ']');
}

TEST(SavedJson, OnlyWhatNestsBeyondTheLimitIsTooDeep) {
  constexpr int kMost = kMostSavedJsonDepth;
  const struct {
    std::string text;
    bool tooDeep;
  } cases[] = {
      {R"([{"type":3,"count":1,"coinShowString":""}])", false},
      {Nested(kMost - 1, "{}"), false},
      {Nested(kMost - 1, "{}") + Nested(kMost), false},  // Deep twice, but never deeper.
      {Nested(kMost, "{}"), true},
      {Nested(60'000), true},
      {Nested(1'000'000), true},
      {std::string(kMost + 1, '['), true},  // Not even JSON.
      {"[\"" + std::string(100, '[') + "\"]", false},
      {R"(["\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["])", false},
      {R"(["\\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[)", true},  // The quote after an escaped backslash ends the string.
      {std::string(100, ']') + Nested(kMost + 1), true},        // Closing what was never opened makes no room.
  };
  for (const auto& [text, tooDeep] : cases) EXPECT_EQ(NestsTooDeep(text), tooDeep) << text.substr(0, 80);
}

}  // namespace
}  // namespace tg
