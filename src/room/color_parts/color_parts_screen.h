#pragma once

#include "core/game_component.h"

namespace tarnwick {

/// The close-up of the colour board, on which the coin can be taken back.
class VornShikakeColorPartsScreen : public GameComponent {
 public:
  void Describe(Description& d) override;

 private:
  void Start() override { SendToUI("DispLockImage", true); }

  void OnCoinButton();
};

}  // namespace tarnwick
