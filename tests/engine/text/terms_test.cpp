/*
 * Checks how the language is chosen across restarts that share one save folder, and how arguments
 * are put into a term.
 */
#include "engine/text/terms.h"

#include "common/temp_folder.h"
#include "support/content.h"
#include "support/run_test.h"

namespace tg {
namespace {

using TermsTest = RunTest;

TEST_F(TermsTest, TheSystemChoosesTheLanguageUntilThePlayerDoes) {
  const TempFolder saves;
  Restart(WithContent({.dataDir = saves.path, .systemLanguage = "fr_FR"}));
  EXPECT_EQ(Terms::Get("1"), "Level");
  Restart(WithContent({.dataDir = saves.path, .systemLanguage = "zh_CN.UTF-8"}));
  EXPECT_EQ(Terms::Get("1"), "关卡");

  Terms::SetLanguage("en");
  EXPECT_THROW(Terms::SetLanguage("xx"), std::invalid_argument);
  EXPECT_EQ(Terms::Get("1"), "Level");

  Step();
  Restart(WithContent({.dataDir = saves.path, .systemLanguage = "zh_CN.UTF-8"}));
  EXPECT_EQ(Terms::Language(), "en");
  // Starts a run without this folder before `saves` goes out of scope.
  Restart();
}

TEST_F(TermsTest, FillsOnlyThePlacesThatHaveArguments) {
  // Inserted text is not filled again: the argument "{0}" stays as it is.
  EXPECT_EQ(Terms::Fill("{1}/{0} {0} {2} {} {x} {0", {"a", "{0}"}), "{0}/a a {2} {} {x} {0");
}

}  // namespace
}  // namespace tg
