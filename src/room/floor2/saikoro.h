#pragma once

#include <array>

#include "room/close_up.h"
#include "room/pick_and_swap.h"
#include "room/shikake.h"
#include "units/stored_input.h"

namespace tarnwick {

/// Six dice on a tray of three by three cells, which slides open when the rows and columns add up.
class QuorShikakeSaikoro : public QuorShikake {
 public:
  static constexpr char kName[] = "ShikakeSaikoro";
  static constexpr int kDice = 6;
  static constexpr int NARABIKAE_OBJ_NASHI = 9;

  /// The die in each cell, row by row. Die k shows k + 1.
  using Layout = std::array<int, 9>;

  static Vec3 CellPosition(int cell);

  void Describe(Description& d) override;

  Object& Die(int die) const { return *m_SaikoroObj[die]; }
  void LayOutSolution() const;

 private:
  void InitProc() override;
  void OpenSaikoroPlate();

  MovingPart m_SaikoroPlateObj;
  std::array<MovingPart, kDice> m_SaikoroObj;
};

/// The close-up of the dice tray, which also holds the arrangement.
class QuorShikakeSaikoroScreen : public CloseUp<QuorShikakeSaikoro> {
 public:
  QuorShikakeSaikoroScreen();

  void Describe(Description& d) override;

 private:
  void Awake() override;
  void OnDisable() override;
  void ButtonProc(int cell);
  Sequence CoTap(int cell);
  void OnOKButton();
  bool CheckKaijo() const;

  QuorShikakeSaikoro::Layout shikakeNarabikae9Pass;
  PickAndSwap m_Dice;
  SequenceId m_Move{};
  StoredInput m_Stored{"SaikoroNarabikae"};
};

}  // namespace tarnwick
