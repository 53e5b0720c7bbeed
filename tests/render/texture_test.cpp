#include <gtest/gtest.h>

#include "render/gl/texture.h"

#include "platform/windowless_context.h"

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
    const TextureLevels made = LevelsOf(Bitmap::Blank({64, 32}), true, shown);
    EXPECT_EQ(made.levels.front().size, finest) << shown.x << " by " << shown.y;
    EXPECT_EQ(made.levels.back().size, Size(1));
    EXPECT_EQ(made.pictureSize, Size(64, 32));
  }
}

Bitmap Opaque(Size size, auto colorAt) {
  Bitmap bitmap = Bitmap::Blank(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const glm::u8vec3 color = colorAt(x, y);
      uint8_t* pixel = bitmap.At(x, y);
      pixel[0] = color.r, pixel[1] = color.g, pixel[2] = color.b, pixel[3] = 255;
    }
  }
  return bitmap;
}

// Black, white and pure colours come out exact; a flat colour between two steps keeps its mean, where plain
// rounding would turn a gentle gradient into bands.
TEST(TextureLevelsTest, PackOpaqueKeepsPureColoursAndTheMeanOfAnyOther) {
  struct Case {
    glm::u8vec3 color;
  };
  for (const auto& [color] : {Case{{0, 0, 0}}, Case{{255, 255, 255}}, Case{{255, 0, 0}}, Case{{100, 37, 201}},
                              Case{{3, 130, 252}}}) {
    TextureLevels levels = LevelsOf(Opaque(Size(4), [&](int, int) { return color; }), false);
    levels.PackOpaque();
    ASSERT_EQ(levels.packed.size(), 1u);
    Vec3 sum(0);
    for (const uint16_t texel : levels.packed[0]) {
      sum += Vec3(texel >> 11, (texel >> 5) & 63, texel & 31) / Vec3(31, 63, 31) * 255.0f;
    }
    const Vec3 mean = sum / 16.0f;
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(mean[c], color[c], 1.0) << "channel " << c << " of " << int(color[c]);
  }
}

// Rows of 16-bit pixels that do not fill four bytes must not run into each other on the way to the card.
TEST(TextureTest, APackedPictureOfOddWidthReachesTheCardRowByRow) {
  WindowlessContext context;
  const Size size(5, 3);
  const auto colorAt = [](int x, int y) { return glm::u8vec3(x * 63, y * 127, 255); };
  TextureLevels levels = LevelsOf(Opaque(size, colorAt), false);
  levels.PackOpaque();
  const Texture texture(levels, {});

  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
  Bitmap read = Bitmap::Blank(size);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, read.pixels.data());
  glDeleteFramebuffers(1, &framebuffer);

  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const glm::u8vec3 color = colorAt(x, y);
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(read.At(x, y)[c], color[c], 8) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace tarnwick
