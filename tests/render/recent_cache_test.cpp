/*
 * Overfills a cache twice and checks which keys can still be found afterwards.
 */
#include "render/recent_cache.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(RecentCacheTest, ForgetsTheLongestUnusedBeyondItsBudgetButNothingInUse) {
  RecentCache<int, char> cache(30);
  const auto held = cache.Add(0, 'a', 10);
  for (const int key : {1, 2}) {
    cache.Add(key, 'b', 10);
    cache.EndFrame();
  }
  cache.Find(1);
  cache.EndFrame();
  cache.Add(3, 'c', 10);
  cache.EndFrame();
  EXPECT_FALSE(cache.Find(2));
  // This lookup is also a use: it keeps 1 when 4 comes in, though the total stays at 120.
  EXPECT_TRUE(cache.Find(1));

  cache.Add(4, 'd', 100);
  cache.EndFrame();
  EXPECT_FALSE(cache.Find(3));
  for (const int key : {0, 1, 4}) EXPECT_TRUE(cache.Find(key)) << key;
}

}  // namespace
}  // namespace tarnwick
