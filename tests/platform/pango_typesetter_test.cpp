/*
 * Tests the typesetter by the pixels and measures it returns, without stored pictures to compare
 * with. Ink is found by its alpha, the fourth byte of a pixel. The cases cover missing glyphs, the
 * forms of ideographs, text direction, line breaks, shrinking and soft edges.
 */
#include "platform/pango_typesetter.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

class TypesetterTest : public testing::Test {
 protected:
  // The first column with ink in the bottom third of the picture.
  static int LastLineStart(const Bitmap& bitmap) {
    // Columns are searched from the left, so the first hit is the leftmost ink. For a text of two
    // lines the bottom third holds just the second.
    for (int x = 0; x < bitmap.size.x; ++x)
      for (int y = bitmap.size.y * 2 / 3; y < bitmap.size.y; ++y)
        if (bitmap.At(x, y)[3] > 0) return x;
    // Without ink the line counts as starting beyond the right edge.
    return bitmap.size.x;
  }

  std::unique_ptr<Typesetter> m_Setter = MakePangoTypesetter();
};

TEST_F(TypesetterTest, EveryScriptHasItsGlyphsAndStaysInsideItsPicture) {
  for (const char* text :
       {"Ångström fjord", "Подсказка", "ヒントを見る", "设置與語言", "힌트 보기", "إعدادات اللغة جميع"}) {
    for (Typeface typeface : {Typeface::Sans, Typeface::Serif}) {
      const TextStyle style{.bold = true, .typeface = typeface, .outlineWidth = 3};
      EXPECT_FALSE(m_Setter->HasMissingGlyphs(text, style)) << text;
      const Bitmap bitmap = m_Setter->Draw(text, style, 2);
      // Ink in the top or bottom row would mean that a glyph or its outline was cut off. The sum
      // is 0 when both alphas are.
      for (int x = 0; x < bitmap.size.x; ++x)
        ASSERT_EQ(bitmap.At(x, 0)[3] + bitmap.At(x, bitmap.size.y - 1)[3], 0) << text;
    }
  }
  // This code point lies in a private use area, where no ordinary font has a glyph.
  EXPECT_TRUE(m_Setter->HasMissingGlyphs("\U0010FFF0", {}));
}

TEST_F(TypesetterTest, TheLanguageChoosesTheFormOfAnIdeograph) {
  // The code points are the same each time; the language alone can make the pictures differ.
  const Bitmap japanese = m_Setter->Draw("骨直", {.language = "ja"}, 1);
  const Bitmap simplified = m_Setter->Draw("骨直", {.language = "zh-Hans"}, 1);
  EXPECT_NE(japanese, simplified);
  EXPECT_NE(simplified, m_Setter->Draw("骨直", {.language = "zh-TW"}, 1));
}

TEST_F(TypesetterTest, ArabicStartsAtTheRightEvenAfterALatinName) {
  const TextStyle style{.align = TextAlign::Start};
  // The first letter is Latin, so a direction taken from it would put the Arabic text on the left.
  // The short second line shows which side the text starts from.
  const Bitmap arabic = m_Setter->Draw("Tarnwick لعبة ألغاز\nهنا", style, 1);
  const Bitmap english = m_Setter->Draw("Tarnwick is a puzzle\nhere", style, 1);
  EXPECT_GT(LastLineStart(arabic), arabic.size.x / 2);
  EXPECT_LT(LastLineStart(english), english.size.x / 8);
}

TEST_F(TypesetterTest, KoreanBreaksOnlyBetweenWords) {
  const TextStyle style{.size = 20, .wrapWidth = 110, .language = "ko"};
  // At size 20 a word of three syllables is about 60 wide, so two do not fit into 110. Breaks
  // inside words would need two lines.
  EXPECT_EQ(m_Setter->Measure("가나다 라마바 사아자", style).lines, 3);
}

TEST_F(TypesetterTest, ShrinksToFitWithoutSplittingAWord) {
  const TextStyle style{.size = 40, .wrapWidth = 200, .fitBox = {200, 100}};
  const TextMetrics word = m_Setter->Measure("Datenschutzerklärung", style);
  EXPECT_EQ(word.lines, 1);
  // From 190 to 200 is accepted: the word shrinks until it fits, but no further than needed.
  EXPECT_NEAR(word.extent.x, 195, 5);
  const TextMetrics sentence = m_Setter->Measure("Tap an item twice to look at it more closely", style);
  EXPECT_GT(sentence.lines, 1);
  EXPECT_LE(sentence.extent.y, 100);
  EXPECT_EQ(m_Setter->Measure("OK", style).size, 40);
}

TEST_F(TypesetterTest, SoftEdgesKeepTheColourOfTheInk) {
  const Bitmap bitmap = m_Setter->Draw("O", {.color = Color::Hex(0xff0000)}, 1);
  // The difference is 255 when red is 255 and blue is 0, even where the pixel is nearly
  // transparent. Edges blended with black would have less red.
  for (int y = 0; y < bitmap.size.y; ++y)
    for (int x = 0; x < bitmap.size.x; ++x) ASSERT_EQ(bitmap.At(x, y)[0] - bitmap.At(x, y)[2], 255);
}

}  // namespace
}  // namespace tarnwick
