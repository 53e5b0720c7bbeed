#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/windowless_game.h"
#include "core/state/game_record.h"
#include "engine/canvas/hit_test.h"

namespace tarnwick {

/// The game did not let the player do what was asked.
struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Plays the game by taps and drags alone. It may look at anything, and changes nothing but with its finger.
/// Every action ends when the game waits for the player again, and throws Stuck if it cannot be done.
///
/// Targets are named by the end of their path: "Take11", "GrpButtonObj/Button3".
class Player {
 public:
  explicit Player(WindowlessGame& game) : m_Game(game) {}

  /// Does the step that sets an event, from wherever the game is.
  void Do(int eventNo);
  /// The step that the hint button would show.
  int HintedStep();
  void Finish();

  /// Closes all boards, and starts or continues the game if it is on the title.
  void EnterGame();
  void CloseBoards();
  void GoTo(int screenNo);

  bool CanTap(std::string_view name) { return Reach(name).has_value(); }
  /// The point at which it takes a tap.
  Vec2 MustReach(std::string_view name);
  void Tap(std::string_view name, int times = 1);
  /// Drags a part of the room until the finger is over a point of the world.
  void DragPart(std::string_view name, Vec3 to);

  void Select(int itemNo);
  /// Opens the item's zoom board, and taps the item there so many times.
  void Zoom(int itemNo, int taps = 0);
  /// Taps the area "Take" + item on a screen.
  void Take(int screenNo, int itemNo);
  /// Selects the item, and taps the area "Use" + item on a screen.
  void Use(int screenNo, int itemNo);

  /// Steps each position of a lock up to its answer by tapping PREFIX1 and onward. Values wrap at `limit`,
  /// and start from what the lock has stored under `key`.
  void Enter(const std::string& key, std::string_view prefix, const std::vector<int>& answer, int limit);
  /// The same for a lock of letters.
  void Spell(const std::string& key, std::string_view word);
  /// Leafs through the book until the page that sets an event is open.
  void ReadBookUntil(int eventNo);
  /// Picks and swaps by tapping PREFIX1 and onward, until the cells hold the `wanted` pieces.
  void Rearrange(std::string_view prefix, std::vector<int> cells, const std::vector<int>& wanted,
                 int empty = -1);

  /// For steps that go by what the room shows.
  Object& Room(std::string_view path);

 private:
  std::optional<Vec2> Reach(std::string_view name);
  void TapAt(Vec2 point);
  void TapCell(int itemNo);

  WindowlessGame& m_Game;
};

}  // namespace tarnwick
