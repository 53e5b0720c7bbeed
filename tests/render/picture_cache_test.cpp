#include "render/picture_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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
  };
  // What is read again comes in from another thread once it is read: this waits for it to be as expected,
  // or for a while, and gives what it is then.
  const auto finestOnceIn = [&](float span, Size expected, std::chrono::milliseconds longest) {
    const auto giveUpAt = std::chrono::steady_clock::now() + longest;
    while (finest(span) != expected && std::chrono::steady_clock::now() < giveUpAt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      pictures.LoadTiled({});
    }
    return finest(span);
  };

  ASSERT_EQ(finest(PictureCache::kWholeSpan), Size(kSide));
  framesNeeding(kThreeSeconds - 1, 4);
  framesNeeding(1, kSide);
  framesNeeding(kThreeSeconds - 1, 4);
  EXPECT_EQ(finestOnceIn(4, Size(8), std::chrono::milliseconds(100)), Size(kSide))
      << "a frame that needed it all should start the count again";

  framesNeeding(1, 4);
  EXPECT_EQ(finestOnceIn(4, Size(8), std::chrono::seconds(10)), Size(8)) << "four pixels wide, with a margin";
  EXPECT_EQ(finest(PictureCache::kWholeSpan), Size(kSide));
}

// A view behind a cover has its pictures read on other threads, and hears that they are not in until they
// are. One that it gets meanwhile is waited for, rather than read a second time and swapped for the first.
TEST(PictureCacheTest, PicturesReadAsideComeInOnceRead) {
  WindowlessContext context;
  const TemporaryFolder folder;
  SavePng(Bitmap::Blank(Size(kSide)), folder.Path() / "plain.png");
  SavePng(Bitmap::Blank(Size(kSide / 2)), folder.Path() / "small.png");
  PictureCache pictures(folder.Path());
  const std::map<std::string_view, float> spans{{"plain", PictureCache::kWholeSpan},
                                                {"small", PictureCache::kWholeSpan}};

  EXPECT_FALSE(pictures.ReadAside(spans)) << "the pictures were in before they were read";
  const auto plain = pictures.GetTiled("plain");
  EXPECT_EQ(plain->finest, Size(kSide));
  const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!pictures.ReadAside(spans) && std::chrono::steady_clock::now() < giveUpAt)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(pictures.ReadAside(spans)) << "the pictures never came in";
  EXPECT_EQ(pictures.GetTiled("plain"), plain) << "the picture was read twice";
  EXPECT_EQ(pictures.GetTiled("small")->finest, Size(kSide / 2));
}

}  // namespace
}  // namespace tarnwick
