#include "render/picture_cache.h"

#include <gtest/gtest.h>

#include "platform/folders.h"
#include "platform/png.h"
#include "platform/windowless_context.h"

namespace tarnwick {
namespace {

constexpr int kSide = 64;
constexpr int kThreeSeconds = 180;

// A picture read in full for a view that came close is read again with less detail once the views have
// needed far less of it for three seconds in a row; and in full again when a view comes close once more.
TEST(PictureCacheTest, APictureHeldWithFarMoreDetailThanNeededIsReadAgainWithLess) {
  WindowlessContext context;
  const TemporaryFolder folder;
  SavePng(Bitmap::Blank(Size(kSide)), folder.Path() / "plain.png");
  PictureCache pictures(folder.Path());
  const auto finest = [&](float span) { return pictures.GetTiled("plain", span)->finest; };
  const auto framesNeeding = [&](int frames, float span) {
    for (int frame = 0; frame < frames; ++frame) {
      pictures.Need({{"plain", span}});
      pictures.EndFrame();
    }
    pictures.LoadTiled({});  // Takes in all that is being read again.
  };

  ASSERT_EQ(finest(PictureCache::kWholeSpan), Size(kSide));
  framesNeeding(kThreeSeconds - 1, 4);
  framesNeeding(1, kSide);
  framesNeeding(kThreeSeconds - 1, 4);
  EXPECT_EQ(finest(4), Size(kSide)) << "a frame that needed it all should start the count again";

  framesNeeding(1, 4);
  EXPECT_EQ(finest(4), Size(8)) << "four pixels wide, with a margin";
  EXPECT_EQ(finest(PictureCache::kWholeSpan), Size(kSide));
}

}  // namespace
}  // namespace tarnwick
