#pragma once

#include "room/close_up.h"
#include "room/floor3/tower.h"
#include "units/stored_input.h"

namespace tarnwick {

/// The close-up of the twin towers: each tap turns one block by a quarter.
class QuorShikakeTowerDialScreen : public CloseUp<QuorShikakeTower> {
 public:
  QuorShikakeTowerDialScreen() : CloseUp(Event::kTowersParted, 311) {}

  void Describe(Description& d) override;

 private:
  /// A stop for every block, the left tower's first.
  using Stops = std::array<int, QuorShikakeTower::kTowers * QuorShikakeTower::kBlocks>;

  void Awake() override;
  void ButtonProc(int buttonNo);
  void CheckKaijo();
  bool CheckPass(int tower) const;
  void NoboruTowerScarabCallback();
  Object& DialObj(int buttonNo) const;

  Stops m_Kaito{};
  Stops shikakeTowerDialPass{};
  StoredInput m_Stored{"TowerDial"};
};

}  // namespace tarnwick
