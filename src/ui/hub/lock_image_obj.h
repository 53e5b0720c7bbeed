#pragma once

#include "core/game_component.h"
#include "engine/canvas/image.h"

namespace tarnwick {

/// The padlock that shows whether the puzzle on the screen is solved.
class LockImageObj : public GameComponent {
 public:
  void Describe(Description& d) override;

 private:
  void Awake() override;
  void LockKey() { m_LockImage->SetPicture(m_LockSprite); }
  void UnlockKey();
  void UnlockKeyNoSound() { m_LockImage->SetPicture(m_UnLockSprite); }

  Picture m_LockSprite, m_UnLockSprite;
  Ref<Image> m_LockImage;
};

}  // namespace tarnwick
