#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>

#include "core/items/item_slots.h"
#include "core/state/game_record.h"
#include "support/gestures.h"
#include "support/test_scene.h"

namespace tarnwick {

/// The real scene, interface and items around a room and a few screens that the test writes in Lua.
class SmallGame : public testing::Test {
 protected:
  using Texts = std::vector<std::string>;

  /// `lua` fills in `screens` (as for lib.screen, without views; a game starts on 220), `room`, `takeables`
  /// and `templates`. `at(n)` places a tap area, and the room notes the messages "A" to "D".
  void Boot(std::string_view lua = "");
  /// Boots, and taps Start, or Continue if there is a saved game.
  void Play(std::string_view lua);
  /// Kills the program: only what was committed is there for the next Boot or Play.
  void Kill();

  Object& Tagged(std::string_view tag) { return *scene().world.FindWithTag(tag); }
  Object& Room(std::string_view path) { return *Tagged("RoomController").Find(path); }
  Object& UI(std::string_view path) { return *Tagged("CanvasUI").Find(path); }
  Object& Area(std::string_view name);
  Object& Move(const std::string& side) {
    return UI("GameUIObj/GameUIMoveButtonCanvas/MoveButtonObj/" + side + "Button");
  }
  Object& Bar(const std::string& path) { return UI("GameUIObj/GameUIItemCanvas/ItemObj/" + path); }
  Object& Cell(size_t index) { return *Bar("ScrollView/Content").Children().at(index); }
  Object& Zoom(std::string_view path) { return *Tagged("ZoomItemBoard").Find(path); }

  /// Taps, and waits for what comes of it.
  void Press(const Object& button);
  void Tell(std::string_view tag, std::string_view message, const std::any& argument = {});
  void Give(std::initializer_list<int> items);
  /// What the room has noted since the last call.
  Texts TakeHeard();
  std::string LastSound() { return scene().fakes.audio.Clips().back(); }

  /// The game since the last Boot or Play.
  TestScene& scene() {
    if (!m_Scene) throw std::logic_error("the game has not been booted");
    return *m_Scene;
  }

  Size screenSize{640, 1136};
  FakeSaveStore disk;

 private:
  std::optional<TestScene> m_Scene;
};

}  // namespace tarnwick
