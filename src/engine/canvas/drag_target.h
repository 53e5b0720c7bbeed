#pragma once

#include "engine/canvas/pointer_handler.h"

namespace tarnwick {

/// Lets the pointer tap and drag an object of the room, wherever no canvas takes it first. A drag that ends
/// over the object is also a tap, sent just before its end. The receiver asks the world where the pointer is.
class DragTarget : public PointerHandler {
 public:
  void Describe(Description& d) override;

  /// Walls do not stop the pointer, so it reaches the object only from this near.
  float Reach() const { return m_Reach; }

  bool TakesDrags() const override { return true; }
  void OnTap() override { Notify(m_OnTap); }
  void OnBeginDrag(Vec2) override { Notify(m_OnBeginDrag); }
  void OnDrag(Vec2) override { Notify(m_OnDrag); }
  void OnEndDrag() override { Notify(m_OnEndDrag); }

 private:
  std::string m_OnTap, m_OnBeginDrag, m_OnDrag, m_OnEndDrag;
  float m_Reach = 6;
};

}  // namespace tarnwick
