#pragma once

#include <deque>
#include <optional>

#include "engine/base/ref.h"
#include "engine/services/pointer.h"

namespace tarnwick {

class PointerHandler;
class World;

/// Turns the one pointer's events into the presses, taps and drags of what lies under it.
class PointerRouter {
 public:
  /// How far the pointer goes before a press becomes a drag, in canvas units.
  static constexpr float kDragThreshold = 12;

  explicit PointerRouter(World& world) : m_World(world) {}

  void Queue(const PointerEvent& event) { m_Queue.push_back(event); }
  bool HasEvents() const { return !m_Queue.empty(); }
  /// In pixels from the bottom left.
  Vec2 Position() const { return m_Position; }
  /// Where the press that the pointer makes now began, in pixels.
  Vec2 PressStart() const { return m_Press.start; }

  /// The world calls this first in each frame. It stops after a release, so that what one tap makes has had
  /// its first frame before the next.
  void Dispatch();

 private:
  struct Press {
    Vec2 start{0};
    Ref<PointerHandler> tap;
    Ref<PointerHandler> drag;
    bool dragging = false;
  };

  void Down(Vec2 position);
  void Move(Vec2 position);
  void BeginDrag();
  void Release(bool mayTap);

  World& m_World;
  std::deque<PointerEvent> m_Queue;
  Vec2 m_Position{0};
  Press m_Press;
};

}  // namespace tarnwick
