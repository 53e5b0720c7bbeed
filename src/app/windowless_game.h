#pragma once

#include <functional>

#include "app/game.h"
#include "app/windowless_machine.h"
#include "engine/services/pointer.h"

namespace tarnwick {

/// The real game without a window. It runs only when told to, as fast as it can, and the same every time.
/// Points are in pixels from the top left, as in a picture of the screen.
class WindowlessGame {
 public:
  static constexpr int kSettleLimitSeconds = 120;

  /// No frame has run yet. Throws if the game cannot start.
  explicit WindowlessGame(const Launch& launch = {})
      : m_Machine(launch), m_Game(m_Machine.GetServices(), launch) {}

  World& GetWorld() { return m_Game.GetWorld(); }
  Size ScreenSize() { return m_Machine.GetDisplay().ScreenSize(); }
  const std::vector<std::string>& OpenedPages() const { return m_Machine.OpenedPages(); }
  /// Turns pixels from the top left into the engine's, from the bottom left, and back.
  Vec2 Flip(Vec2 point) { return {point.x, static_cast<float>(ScreenSize().y) - point.y}; }

  void RunFrame();
  void Wait(double seconds);
  /// Runs until the game waits for the player. Throws if it still does not after kSettleLimitSeconds.
  void Settle();

  void Tap(Vec2 point);
  /// A straight stroke of a third of a second.
  void Drag(Vec2 from, Vec2 to);
  /// One pointer event and one frame, for strokes of any other shape.
  void Touch(PointerEvent::Phase phase, Vec2 point);

  Bitmap Shot() { return m_Machine.GetDisplay().Capture(GetWorld(), {Vec2(0), ScreenSize()}); }
  DrawStats Draw() { return m_Machine.GetDisplay().Draw(GetWorld()); }
  /// A frame that draws all shadows again, as one after a cut does.
  DrawStats DrawShadowsAgain() { return m_Machine.GetDisplay().Draw(GetWorld(), true); }

  /// Runs after every frame, whoever runs it. What it throws ends that wait or gesture.
  std::function<void()> afterFrame;

 private:
  WindowlessMachine m_Machine;
  Game m_Game;
};

}  // namespace tarnwick
