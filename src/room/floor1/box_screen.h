#pragma once

#include "room/stash_screen.h"

namespace tarnwick {

/// Taps into the open letter box: first its crystal, then its false bottom, then the coin under that.
class QuorShikakeBoxScreen : public StashScreen {
 public:
  void Describe(Description& d) override { d.Message(METHOD(OnBoxScreen)); }

 private:
  void OnDestroy() override;
  void OnBoxScreen();

  bool m_OnOpenSokoFuta = false;
};

}  // namespace tarnwick
