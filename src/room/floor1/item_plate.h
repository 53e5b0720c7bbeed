#pragma once

#include "room/view_drag.h"

namespace tarnwick {

/// The stele's second plate, which is dragged into its outline. As a child of "ShikakeObj" it takes part in
/// the room's restore.
class QuorItemPlate : public ViewDrag {
 public:
  QuorItemPlate() : ViewDrag(721) {}

  void Describe(Description& d) override;

 private:
  void Awake() override { m_StartPosition = Self().Position(); }
  void InitProc();
  void OnDrag(Vec2 pointer) override;
  void EndDragProc() override;
  Vec3 SetIdoSeigenPos(Vec3 position) const;

  Vec3 m_StartPosition{0};
};

}  // namespace tarnwick
