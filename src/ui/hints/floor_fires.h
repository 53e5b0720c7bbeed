#pragma once

#include <bitset>

namespace tarnwick {

/// What the hint and answer boards need of the braziers. Only the fires of the player's floor burn, so a page
/// that looks at another floor has that floor's fires lit for it, and the board puts them back after.
class FloorFires {
 public:
  /// By brazier, from the top floor down.
  using Shown = std::bitset<12>;

  virtual ~FloorFires() = default;

  virtual Shown FiresShown() const = 0;
  /// Those of the braziers that burn on one floor: 0 is the top floor, 3 the ground floor.
  virtual void ShowFiresOfFloor(int floor) = 0;
  virtual void ShowFires(Shown fires) = 0;
};

}  // namespace tarnwick
