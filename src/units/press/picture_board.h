#pragma once

#include <array>

#include "units/unit.h"

namespace tarnwick {

/// A board of twelve picture pieces, one of which comes from the inventory. A tap selects a piece, and the
/// next moves or swaps it. The input is the piece in each cell; it is solved, without OK, when they are in
/// order.
class UnitShikakePicturePuzzle3x4 : public Unit {
 public:
  UnitShikakePicturePuzzle3x4();

  void Describe(Description& d) override;

 private:
  static constexpr int kColumns = 4;
  static constexpr int kCells = 12;
  static constexpr int PARTS_NASHI = 0;

  void Prepare() override;
  void Wake() override;
  void OnDestroy() override;

  /// Whether it holds every piece once, but for the inventory's, whose place an empty cell may keep.
  bool IsBoard(std::span<const int> board) const;
  void RestoreBoard();
  void LayPieces() const;

  void ButtonProc(int cell);
  void SetParts(int cell);
  void SelectParts(int cell);
  void SetNeutralParts();
  void MoveParts(int cell);
  void ChangeParts(int cell);
  void ExchangeWithSelected(int cell);
  void CheckAngo();

  Object& PictureOf(int partsNo) const { return m_Parts[partsNo - 1]; }
  int SelectedCell() const;

  std::array<int, kCells> m_StartParts{};  ///< The piece in each cell at the start; 0 for the empty one.
  int m_SetPartsNo = 0;
  int m_SetItemNo = 0;
  int m_SetItemEventNo = 0;
  int m_SelectPartsNo = PARTS_NASHI;
  Tween m_Motion;
};

}  // namespace tarnwick
