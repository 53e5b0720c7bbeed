#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/state/game_record.h"
#include "support/test_scene.h"

namespace tarnwick {

/// A room of twenty parts, and a screen with one unit that has every child that any unit needs. The unit sets
/// kSolvedEvent and leads to screen 300. Listeners stand in for the long-lived objects.
class UnitBench : public TestScene {
 public:
  static constexpr int kSolvedEvent = 50;
  /// What the settings `ONE` and `ALL` wait for.
  static constexpr int kNeededEvent = 7;

  /// `settings` is a list of Lua tables; the source file has the helpers that it may use. The unit is
  /// entered.
  UnitBench(std::string_view unitClass, std::string_view settings);

  /// Makes the screen and lets the camera arrive.
  void Enter();
  void Create();
  void Leave();
  /// Builds the room anew, as the game does when it is entered, and lets the units show themselves in it.
  void Rebuild();

  /// Taps buttons, and lets each tap play out. "3" is Button3, "Left" LeftButton and "Down2" DownButton2.
  void Play(std::string_view taps);
  /// Does not wait.
  void TapButton(std::string_view name);

  Object& Unit() const { return *m_Screen->Find("UnitShikake"); }
  Object& Part(int number) { return (*this)["Room/Part" + std::to_string(number)]; }
  bool IsSolved() const { return IsEventSet(kSolvedEvent); }
  /// All that the player sees of the input, in the room and on the screen.
  std::string Look();
  /// The same, of the room alone.
  std::string RoomLook();
  /// The half-entered input as "KEY=DIGITS", or nothing.
  std::string Stored() const;
  /// The messages since the last call, each with its argument.
  std::vector<std::string> TakeHeard();

 private:
  Ref<Object> m_Screen;
};

MATCHER_P3(IsAt, x, y, z, "") { return glm::distance(arg, Vec3(x, y, z)) < 0.001f; }

}  // namespace tarnwick
