/*
 * Saves one frame as a PNG, or measures what frames cost in draw calls, triangles and
 * milliseconds.
 */
#include <algorithm>
#include <chrono>
#include <functional>

#include "driver/commands.h"
#include "platform/png.h"

namespace tarnwick::driver {
namespace {

// Odd, so that the sorted times have a true middle: 9 / 2 is 4, the fifth of nine.
constexpr size_t kTimedFrames = 9;

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

Json Shot(WindowlessGame& game, const Arguments& arguments) {
  SavePng(game.Shot(), arguments[0]);
  return {};
}

Json Stats(WindowlessGame& game, const Arguments&) {
  // The first frame also loads what it needs, and so is timed apart.
  DrawStats stats;
  const double firstMs = Milliseconds([&] { stats = game.Draw(); });
  std::array<double, kTimedFrames> times{};
  // The median is reported, since one slow frame would pull a mean up but hardly moves the middle.
  std::ranges::generate(times, [&] { return Milliseconds([&] { game.Draw(); }); });
  std::ranges::sort(times);
  // The eleventh draw in a row, to set beside the counts of the first.
  const DrawStats atRest = game.Draw();
  const DrawStats redrawn = game.DrawShadowsAgain();
  return {{"draw_calls", stats.drawCalls},
          {"triangles", stats.triangles},
          {"frame_ms", times[kTimedFrames / 2]},
          {"first_frame_ms", firstMs},
          {"at_rest", {{"draw_calls", atRest.drawCalls}, {"triangles", atRest.triangles}}},
          {"shadows_drawn_again", {{"draw_calls", redrawn.drawCalls}, {"triangles", redrawn.triangles}}}};
}

}  // namespace tarnwick::driver
