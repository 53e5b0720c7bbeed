#pragma once

#include "core/game_component.h"

namespace tarnwick {

/// Taps into the open letter box: first its crystal, then its false bottom, then the coin under that.
class QuorShikakeBoxScreen : public GameComponent {
 public:
  void Describe(Description& d) override { d.Message(METHOD(OnBoxScreen)); }

 private:
  void OnDestroy() override;
  void OnBoxScreen();
  void Take(int itemNo, int eventNo);

  bool m_OnOpenSokoFuta = false;
};

}  // namespace tarnwick
