#include <gtest/gtest.h>

#include "render/gl/texture.h"

namespace tarnwick {
namespace {

TEST(TextureLevelsTest, HalveDownToAPixelAndAverageWithAlphaMultipliedIn) {
  // Five by three: the odd column and row are left out of the smaller levels, as the card's own mipmaps do.
  Bitmap bitmap = Bitmap::Blank({5, 3});
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      uint8_t* pixel = bitmap.At(x, y);
      pixel[0] = x < 2 && y < 2 ? 200 : 0;
      pixel[3] = 255;
    }
  }
  bitmap.At(1, 1)[3] = 0;  // Colour that lets everything through adds nothing.

  const TextureLevels made = LevelsOf(bitmap, true);
  ASSERT_EQ(made.levels.size(), 3u);
  EXPECT_EQ(made.levels[1].size, Size(2, 1));
  EXPECT_EQ(made.levels[2].size, Size(1, 1));
  EXPECT_EQ(made.levels[0].At(1, 1)[0], 0);
  EXPECT_EQ(made.levels[1].At(0, 0)[0], 150);
  EXPECT_EQ(made.levels[1].At(0, 0)[3], 191);
  EXPECT_EQ(made.levels[1].At(1, 0)[0], 0);
  EXPECT_EQ(LevelsOf(bitmap, false).levels.size(), 1u);
}

// A level is left out only while the next one still covers the size at which the picture is shown.
TEST(TextureLevelsTest, DropOnlyTheLevelsFinerThanTheScreenShows) {
  struct Case {
    Vec2 shown;
    Size finest;
  };
  for (const auto& [shown, finest] :
       {Case{{64, 32}, {64, 32}}, Case{{33, 10}, {64, 32}}, Case{{32, 16}, {32, 16}},
        Case{{31, 17}, {64, 32}}, Case{{3, 1}, {4, 2}}, Case{{0, 0}, {1, 1}}, Case{{1e9f, 1}, {64, 32}}}) {
    TextureLevels made = LevelsOf(Bitmap::Blank({64, 32}), true);
    made.DropFinerThan(shown);
    EXPECT_EQ(made.levels.front().size, finest) << shown.x << " by " << shown.y;
    EXPECT_EQ(made.levels.back().size, Size(1));
    EXPECT_EQ(made.pictureSize, Size(64, 32));
  }
}

}  // namespace
}  // namespace tarnwick
