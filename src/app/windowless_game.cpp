/*
 * Advances the game in steps of one sixtieth of a second, whatever the real time. Waits and
 * gestures all go through RunFrame, so afterFrame runs for their frames too.
 */
#include "app/windowless_game.h"

#include <fmt/core.h>

#include <cmath>

namespace tarnwick {
namespace {

constexpr int kDragFrames = kFramesPerSecond / 3;

}  // namespace

void WindowlessGame::RunFrame() {
  GetWorld().RunFrame(1.0f / kFramesPerSecond);
  if (afterFrame) afterFrame();
}

void WindowlessGame::Wait(double seconds) {
  // Rounds to whole frames: 0.5 seconds runs 30, and less than half a frame runs none.
  for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) RunFrame();
}

void WindowlessGame::Settle() {
  for (int frames = 0; GetWorld().IsBusy(); ++frames) {
    // The limit is 120 * 60 = 7200 frames; a game already at rest runs none.
    if (frames == kSettleLimitSeconds * kFramesPerSecond)
      throw std::runtime_error(fmt::format("the game is still busy after {} seconds", kSettleLimitSeconds));
    RunFrame();
  }
}

void WindowlessGame::Tap(Vec2 point) {
  Touch(PointerEvent::Down, point);
  Touch(PointerEvent::Up, point);
}

// Takes 22 frames: the press, 20 moves and the release. The last move already reaches `to`, so the
// release adds no jump.
void WindowlessGame::Drag(Vec2 from, Vec2 to) {
  Touch(PointerEvent::Down, from);
  for (int frame = 1; frame <= kDragFrames; ++frame)
    Touch(PointerEvent::Move, glm::mix(from, to, static_cast<float>(frame) / kDragFrames));
  Touch(PointerEvent::Up, to);
}

void WindowlessGame::Touch(PointerEvent::Phase phase, Vec2 point) {
  GetWorld().QueuePointer({phase, Flip(point)});
  RunFrame();
}

}  // namespace tarnwick
