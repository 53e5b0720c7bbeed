#pragma once

#include "room/shikake.h"

namespace tarnwick {

/// The magician's room: its door, the cover over the keyhole, and the rack with the eggs and the milk.
class QuorShikakeMahoBeya : public QuorShikake {
 public:
  void Describe(Description& d) override;

 private:
  void InitProc() override;
  void OpenDoor();
  void OpenRackHiraki();

  Ref<Object> m_KeyCoverObj, m_DoorObj, m_RackHirakiLObj, m_RackHirakiRObj;
};

}  // namespace tarnwick
