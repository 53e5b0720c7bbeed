/*
 * Runs a tap's sound, punch and action in that order behind one busy flag, so further taps
 * meanwhile do nothing.
 */
#include "core/pressable.h"

#include "engine/time/tweens.h"

namespace tarnwick {

void Pressable::Press(Object& picture, const Punch& punch, std::function<void()> action) {
  if (!BeginPress()) return;
  if (!punch.sound.empty()) PlaySound(punch.sound);
  PunchScale(picture, Vec3(punch.size), punch.seconds).OnComplete(*this, [this, action = std::move(action)] {
    // Cleared before the action, so that the action can set it again.
    EndPress();
    action();
  });
}

void Pressable::CloseBoard(Object& picture, const Punch& punch, std::function<void()> beforeClosing) {
  Press(picture, punch, [this, beforeClosing = std::move(beforeClosing)] {
    Self().Destroy();
    if (beforeClosing) beforeClosing();
  });
}

}  // namespace tarnwick
