/*
 * Records a part and its children in one flat list, and writes the recorded looks back on Restore.
 */
#include "room/pages/room_backup.h"

#include "engine/scene/renderer.h"

namespace tarnwick {

void RoomBackup::Keep(Object& object) {
  // White only fills the field for an object without a renderer; Restore sets a colour where it
  // finds one.
  const Renderer* renderer = object.TryGet<Renderer>();
  m_Looks.push_back(
      {object, object.LocalPose(), object.IsActiveSelf(), renderer ? renderer->GetColor() : kWhite});
  for (const auto& child : object.OwnedChildren()) Keep(*child);
}

void RoomBackup::Restore() const {
  for (const Look& look : m_Looks) {
    look.object->SetLocalPose(look.pose);
    look.object->SetActive(look.active);
    if (Renderer* renderer = look.object->TryGet<Renderer>()) renderer->SetColor(look.color);
  }
}

}  // namespace tarnwick
