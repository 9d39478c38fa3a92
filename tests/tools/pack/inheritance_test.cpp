/*
 * Checks how documents that extend or use one another are resolved. Small YAML texts go through
 * Resolve, and the outcome is compared as the one-line text from Show or as the list of faults.
 */
#include "inheritance.h"

#include <gmock/gmock.h>

#include "engine/base/yaml.h"

namespace tg {
namespace {

// Writes key:text, with the items in brackets behind it: {at: [9], tag: x} becomes "(at:(9)
// tag:x)".
std::string Show(const Value& value) {
  std::string text = value.key.empty() ? value.text : value.key + ":" + value.text;
  for (const Value& item : value.items) text += (&item == &value.items.front() ? "(" : " ") + Show(item);
  return value.items.empty() ? text : text + ")";
}

Documents Resolve(const std::map<std::string, std::string>& texts, Report& report) {
  Documents documents;
  for (const auto& [name, text] : texts) documents[name] = ParseYaml(text, name);
  return ResolveInheritance(documents, report);
}

TEST(InheritanceTest, MergesMapsReplacesListsAndKeepsTheOrder) {
  Report report;
  const Documents resolved =
      Resolve({{"button", "{size: 5, Label: {term: 1}, Icon: {}}"},
               {"popup", "{Bg: {at: [1, 2, 3], tag: x}, Close: {use: button, size: 6}, Old: {at: 1}, Gone: {}}"},
               {"panel",
                "{New: {use: button, Icon: ~}, extends: popup, Gone: ~, Old: {use: button, Label: ~},"
                " Close: {Label: {term: 2}}, Bg: {at: [9]}}"}},
              report);
  ASSERT_THAT(report.Faults(), testing::IsEmpty());
  const Value& panel = resolved.at("panel");
  // Inherited keys keep popup's order and New comes last, though panel writes it first. Old starts
  // afresh from button, so its `at` is gone, and ~ removes a key.
  EXPECT_EQ(Show(panel),
            "(Bg:(at:(9) tag:x) Close:(size:6 Label:(term:2) Icon:) Old:(size:5 Icon:) New:(size:5 Label:(term:1)))");
  // A merged value still names the place where it was written.
  EXPECT_EQ(panel["Close"]["size"].Where(), "popup:1");
}

TEST(InheritanceTest, ReportsEveryFaultAndResolvesTheRest) {
  Report report;
  const Documents resolved = Resolve(
      {{"a", "extends: b"}, {"b", "Child: {use: a}"}, {"c", "\nextends: nil"}, {"d", "Typo: ~"}, {"e", "{}"}}, report);
  EXPECT_THAT(report.Faults(),
              testing::ElementsAre("a:1: a cycle: b -> a -> b", "b:1: a cycle: a -> b -> a",
                                   "c:2: there is no 'nil' to start from", testing::StartsWith("d:1: ")));
  // A document with a fault is left out altogether, and so is one that leans on it.
  EXPECT_THAT(resolved, testing::ElementsAre(testing::Key("e")));
}

}  // namespace
}  // namespace tg
