#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/outline.h"
#include "engine/canvas/placement.h"
#include "engine/canvas/pointer_handler.h"

namespace tarnwick {

/// Who gets the pointer at some point. Both are empty over a backdrop, or over nothing.
struct Hit {
  Ref<PointerHandler> tap;
  Ref<PointerHandler> drag;
};

/// Something that listens for the pointer. Pixels count from the bottom left.
struct Target {
  Ref<Object> object;
  std::string path;
  Rect rect;                  ///< What of it is on the screen.
  std::optional<Vec2> point;  ///< Where it wins, as near its middle as can be; none if it is wholly covered.
  bool onCanvas = true;
};

/// All that takes the pointer at one moment: the canvases from front to back, then the room's drag targets.
class HitTest {
 public:
  explicit HitTest(World& world);

  Hit At(Vec2 pixel) const;
  /// Those on the screen, front to back.
  std::vector<Target> Targets() const;

 private:
  struct Flat {
    Hit hit;
    Placement placement;
  };

  struct Solid {
    Hit hit;
    Outline outline;
    Rect rect;  ///< At least as large as a finger.
  };

  void AddCanvases(World& world);
  void AddRoom(World& world);
  const Solid* SolidUnder(Vec2 pixel) const;
  const Solid* SolidNear(Vec2 pixel) const;
  std::optional<Vec2> WinningPoint(const Ref<PointerHandler>& handler, Rect rect) const;

  Ref<Camera> m_Camera;
  std::vector<Flat> m_Flats;
  std::vector<Solid> m_Solids;
};

}  // namespace tarnwick
