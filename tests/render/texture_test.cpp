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

}  // namespace
}  // namespace tarnwick
