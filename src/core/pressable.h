#pragma once

#include <functional>

#include "core/game_component.h"

namespace tarnwick {

/// How a button answers a tap: a sound, and its picture swelling and springing back.
struct Punch {
  std::string_view sound = "PlaySystemButtonTapSound";  ///< Empty for none.
  float size = 0.5f;
  float seconds = 0.2f;
};

/// A button, or a board of them, that carries out one tap at a time.
class Pressable : public GameComponent {
 protected:
  /// Sets the busy flag; false if it was set already, and the tap is to be ignored.
  bool BeginPress() { return !std::exchange(m_OnButton, true); }
  void EndPress() { m_OnButton = false; }

  /// Unless busy: punches the picture, busy meanwhile, and then acts. The action may call BeginPress to stay
  /// busy.
  void Press(Object& picture, const Punch& punch, std::function<void()> action);
  /// A press after which the board's own object is destroyed.
  void CloseBoard(Object& picture, const Punch& punch = {}, std::function<void()> beforeClosing = {});

  bool m_OnButton = false;
};

}  // namespace tarnwick
