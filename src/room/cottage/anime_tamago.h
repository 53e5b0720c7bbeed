#pragma once

#include "core/game_component.h"

namespace tarnwick {

/// An egg that cracks over the bowl, drops its yolk and is gone.
class QuorAnimeTamago : public GameComponent {
 public:
  void Describe(Description& d) override;

  /// The yolk falls to the world height `dropPos`.
  void WaruTamago(float dropPos, float dropTime);

 private:
  void DropKimi(float dropPos, float dropTime);

  Ref<Object> m_TamagoLObj, m_TamagoRObj, m_TamagoKimiObj;
};

}  // namespace tarnwick
