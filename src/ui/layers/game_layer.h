#pragma once

#include "core/game_component.h"

namespace tarnwick {

/// The game layer. It lays itself out for the screen's band whenever it is shown.
class GameUIObj : public Component {
  void OnEnable() override;
};

/// Opens the menu board.
class MenuButton : public GameComponent {
 public:
  void Describe(Description& d) override { d.Message(METHOD(OnMenuButton)); }

 private:
  void OnMenuButton();
};

/// Asks the hub for a memo board. This game has no memo, and its hub no such message.
class DispMemoButton : public GameComponent {
 public:
  void Describe(Description& d) override;
};

/// Places the floor guide for the screen's band.
class QuorFloorImage : public Component {
  void OnEnable() override;
};

}  // namespace tarnwick
