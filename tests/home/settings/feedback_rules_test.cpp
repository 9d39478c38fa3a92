/*
 * Checks three rules of the feedback form: what counts as blank advice, how contacts are joined,
 * and how far the form shrinks.
 */
#include "home/settings/feedback_rules.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(FeedbackRules, OnlyPlainSpacesAreBlank) {
  for (const char* blank : {"", "   "}) EXPECT_TRUE(IsBlankAdvice(blank));
  for (const char* advice : {"\t", " a "}) EXPECT_FALSE(IsBlankAdvice(advice));
}

TEST(FeedbackRules, ContactsAreTaggedInOrder) {
  EXPECT_EQ(JoinContacts("", "", ""), "");
  EXPECT_EQ(JoinContacts("ann", "a@b.c", "555"), "ann(Facebook)a@b.c(Email)555(Phone)");
}

TEST(FeedbackRules, TheFormShrinksOnSquarerScreensOnly) {
  EXPECT_FLOAT_EQ(FeedbackFormScale({1920, 1080}), 1);
  EXPECT_FLOAT_EQ(FeedbackFormScale({1080, 2400}), 1);
  // 4:3 is three quarters of 16:9, hence 0.75; the two screens above are 16:9 or longer, whichever
  // side is up.
  EXPECT_FLOAT_EQ(FeedbackFormScale({1536, 2048}), 0.75f);
}

}  // namespace
}  // namespace tg
