/*
 * Lays out real words in the game's fonts and checks the result through carets, sizes and glyph
 * bitmaps. Most tests share one Text object and read line breaks and letter widths from where
 * CaretAt() puts the caret, so layout and caret are tested together. The last two go below it, to
 * the typeface's strokes and the atlas page.
 */
#include "engine/text/text.h"

#include "engine/scene/object.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/terms.h"
#include "engine/text/typeface.h"
#include "support/content.h"
#include "support/run_test.h"

namespace tg {
namespace {

class TextTest : public RunTest {
 protected:
  TextTest() : RunTest(WithContent()) {}

  // The text with a | wherever a new line starts.
  std::string Lines() {
    std::string lines;
    for (std::size_t byte = 0; byte < text.GetText().size(); ++byte) {
      // Bytes of the form 10xxxxxx continue a UTF-8 character, so only its first byte can start a
      // line. At byte 0 `before` wraps round, but it is not used, as `starts` is false there.
      const bool starts = byte > 0 && (text.GetText()[byte] & 0xc0) != 0x80;
      std::size_t before = byte - 1;
      while (starts && (text.GetText()[before] & 0xc0) == 0x80) --before;
      // The y axis points up, so a lower caret means a new line.
      if (starts && text.CaretAt(byte).min.y < text.CaretAt(before).min.y) lines += '|';
      lines += text.GetText()[byte];
    }
    return lines;
  }

  // Makes the rectangle as wide as the words.
  void SizeTo(const std::string& words) {
    text.Self().SetSize({});
    text.SetText(words);
    text.Self().SetSize({text.PreferredSize().x, 0});
  }

  Text& text = Object::Create("Text").Add<Text>();
};

TEST_F(TextTest, BreaksLinesAsEachLanguageDoes) {
  text.wrap = true;
  // Otherwise words that are too wide could be made smaller instead of being broken.
  text.shrink = false;
  // Each case gives the words that set the width, the text, and its lines. A space at a line's end
  // takes no room, and a word wider than the line is split. Chinese breaks between characters, but
  // a comma may not begin a line, an opening bracket may not end one, and a number stays whole.
  const std::array<std::string, 3> cases[] = {
      {"wind up", "wind up the robot", "wind up |the |robot"},
      {"wind", "windwind", "wind|wind"},
      {"wind up", "a\n\nb", "a\n|\n|b"},
      {"一二三", "一二三四五", "一二三|四五"},
      {"一二三", "一二三，四", "一二|三，四"},
      {"一二三", "一二（三）", "一二|（三）"},
      {"一二三", "一二1000", "一二|1000"},
  };
  for (const auto& [widest, words, lines] : cases) {
    SizeTo(widest);
    text.SetText(words);
    EXPECT_EQ(Lines(), lines);
  }
}

TEST_F(TextTest, ShrinksOnlyAsFarAsItMustToStayInItsRectangle) {
  text.SetText("Merge two robots of one level 合成两个相同等级的机器人");
  for (const bool wrap : {false, true}) {
    text.wrap = wrap;
    text.Self().SetSize(text.PreferredSize());
    EXPECT_NEAR(text.FittedFontSize(), text.fontSize, 0.01f);

    text.Self().SetSize({300, 90});
    // With wrapping, the words can use the height of 90 for several lines, so the letters may stay
    // larger.
    EXPECT_GT(text.FittedFontSize(), wrap ? 20 : 10);
    // The end of the text has a caret too, hence <=.
    for (std::size_t byte = 0; byte <= text.GetText().size(); ++byte) {
      const Rect caret = text.CaretAt(byte), box = text.Self().Bounds();
      ASSERT_TRUE(box.Contains(caret.min) && box.Contains(caret.max)) << byte;
    }
  }
}

TEST_F(TextTest, LettersAreKernedButAPointKeepsItsRoom) {
  // The distance between the carets before and after the T is its advance, including any kerning
  // with the next letter.
  const auto widthOfT = [&](const char* words) {
    text.SetText(words);
    return text.CaretAt(1).min.x - text.CaretAt(0).min.x;
  };
  EXPECT_LT(widthOfT("To"), widthOfT("T") - 1);
  EXPECT_NEAR(widthOfT("T."), widthOfT("T"), 0.01f);
}

TEST_F(TextTest, CaretsAndPointsAgreeEvenInBrokenText) {
  text.SetText("a关\xff\nb");
  // The Chinese character takes bytes 1 to 3, so 2 and 3 are left out as they start nothing. The
  // stray byte 4 counts as a character of its own, and 7 is the end.
  for (const std::size_t byte : {0, 1, 4, 5, 6, 7}) EXPECT_EQ(text.ByteAt(text.CaretAt(byte).Center()), byte);
  text.SetText("");
  EXPECT_EQ(text.ByteAt({50, 50}), 0u);
}

TEST_F(TextTest, ATermFollowsTheLanguageUntilWordsReplaceIt) {
  text.SetTerm("1");
  const Vec2 english = text.PreferredSize();
  Terms::SetLanguage("zh");
  EXPECT_NE(text.PreferredSize(), english);
  EXPECT_EQ(text.GetText(), Terms::Get("1"));
  text.SetText("7");
  Terms::SetLanguage("en");
  EXPECT_EQ(text.GetText(), "7");
}

// How thick the ink is along a line across the glyph, at that share of its height or width, in pixels.
int InkAcross(const GlyphBitmap& glyph, float share, bool rows) {
  // The share must stay below 1, or `at` would lie past the last row or column. A pixel counts as
  // ink from half coverage, 128 of 255.
  int ink = 0;
  const int at = static_cast<int>((rows ? glyph.height : glyph.width) * share);
  for (int along = 0; along < (rows ? glyph.width : glyph.height); ++along) {
    ink += glyph.coverage[rows ? at * glyph.width + along : along * glyph.width + at] >= 128;
  }
  return ink;
}

// Chinese words stand beside English ones on every screen, so their strokes must be as heavy.
TEST_F(TextTest, TheChineseTypeIsAsHeavyAsTheMainFont) {
  Typeface type;
  const int stem = InkAcross(type.Fill('I', 200), 0.5f, true), bar = InkAcross(type.Fill('H', 200), 0.5f, false);
  // At 0.8 the row is clear of the level stroke, which would count as ink across the whole width.
  const int chineseStem = InkAcross(type.Fill(U'十', 200), 0.8f, true);
  const int chineseBar = InkAcross(type.Fill(U'一', 200), 0.5f, false);
  EXPECT_GE(chineseStem, stem * 0.8) << "upright strokes, against " << stem;
  EXPECT_GE(chineseBar, bar * 0.8) << "level strokes, against " << bar;
}

TEST_F(TextTest, AFullGlyphPageIsBegunAfresh) {
  GlyphAtlas atlas;
  atlas.Get('A', 256, 0);
  for (char32_t code = U'一'; code < U'一' + 150; ++code) {
    const Rect uv = atlas.Get(code, 256, 0).uv;
    ASSERT_TRUE(uv.max.x <= 1 && uv.min.y <= 1);
  }
  // 151 glyphs were asked for and fewer than 100 are on the page, so it was begun afresh at least
  // once. The first 'A' went with the old page: asking again adds one patch, and asking twice adds
  // no second.
  const std::size_t onPage = atlas.Page().patches.size();
  EXPECT_LT(onPage, 100u);
  atlas.Get('A', 256, 0);
  atlas.Get('A', 256, 0);
  EXPECT_EQ(atlas.Page().patches.size(), onPage + 1);
}

}  // namespace
}  // namespace tg
