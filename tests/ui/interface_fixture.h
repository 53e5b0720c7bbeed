#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "core/state/game_record.h"
#include "support/gestures.h"
#include "support/test_scene.h"

namespace tarnwick {

/// The game's real interface, among stand-ins for the room, the screens and the inventory.
class InterfaceTest : public testing::Test {
 protected:
  using Messages = std::vector<std::string>;

  /// `lua` may change `application`, `addresses`, `consent` (the components of the AdController) and add
  /// `templates`.
  explicit InterfaceTest(std::string_view lua = "");

  /// Starts the game on the services as the test has prepared them, and waits for the title.
  void Boot();
  void BootIntoGame();

  /// By its path below the interface's root.
  Object& UI(std::string_view path) { return *scene.world.FindWithTag("CanvasUI")->Find(path); }
  Object& Title(const std::string& path) { return UI("TitleUIObj/TitleUIDynamicCanvas/" + path); }
  Object& Menu(const std::string& path) { return UI("GameUIObj/GameUICanvas/MenuObj/" + path); }
  size_t BoardCount() { return UI("PanelCanvas").Children().size(); }
  /// On the topmost board.
  Object& Board(std::string_view path = ".");
  std::string PictureOf(const Object& object) const;

  /// Taps, and waits for what comes of it.
  void Press(const Object& button);
  void TellHub(std::string_view message, const std::any& argument = {});
  /// What the stand-ins have heard since the last call.
  Messages TakeMessages();

  TestScene scene;
  FakeServices& fakes = scene.fakes;
};

}  // namespace tarnwick
