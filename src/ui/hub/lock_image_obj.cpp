/*
 * Swaps one image between a locked and an unlocked picture on request, starting locked; Awake
 * finds the image that the messages change.
 */
#include "ui/hub/lock_image_obj.h"

namespace tarnwick {

void LockImageObj::Describe(Description& d) {
  d.Setting(FIELD(m_LockSprite));
  d.Setting(FIELD(m_UnLockSprite));
  d.Message(METHOD(LockKey));
  d.Message(METHOD(UnlockKey));
  d.Message(METHOD(UnlockKeyNoSound));
}

void LockImageObj::Awake() {
  m_LockImage = Find("Image")->Get<Image>();
  LockKey();
}

void LockImageObj::UnlockKey() {
  UnlockKeyNoSound();
  PlayOwnSound();
}

}  // namespace tarnwick
