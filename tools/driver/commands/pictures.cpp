#include <algorithm>
#include <chrono>

#include "driver/commands.h"
#include "platform/png.h"

namespace tarnwick::driver {
namespace {

constexpr size_t kTimedFrames = 9;

double DrawingMilliseconds(WindowlessGame& game) {
  const auto start = std::chrono::steady_clock::now();
  game.Draw();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

Json Shot(WindowlessGame& game, const Arguments& arguments) {
  SavePng(game.Shot(), arguments[0]);
  return {};
}

Json Stats(WindowlessGame& game, const Arguments&) {
  // The first frame also loads what it needs, and so is not timed.
  const DrawStats stats = game.Draw();
  std::array<double, kTimedFrames> times{};
  std::ranges::generate(times, [&] { return DrawingMilliseconds(game); });
  std::ranges::sort(times);
  const DrawStats atRest = game.Draw();
  const DrawStats redrawn = game.DrawShadowsAgain();
  return {{"draw_calls", stats.drawCalls},
          {"triangles", stats.triangles},
          {"frame_ms", times[kTimedFrames / 2]},
          {"at_rest", {{"draw_calls", atRest.drawCalls}, {"triangles", atRest.triangles}}},
          {"shadows_drawn_again", {{"draw_calls", redrawn.drawCalls}, {"triangles", redrawn.triangles}}}};
}

}  // namespace tarnwick::driver
