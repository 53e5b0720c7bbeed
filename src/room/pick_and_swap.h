#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

/// How books, dice and coins are rearranged: a tap lifts a piece, and the next one says where it goes.
class PickAndSwap {
 public:
  struct Style {
    int empty;                 ///< What the arrangement holds for a cell without a piece.
    Vec3 lift;                 ///< From its rest to where a lifted piece hovers.
    Vec3 overLift;             ///< The same for the piece that passes over it in a swap.
    bool hoversOverEmptyCell;  ///< Or goes straight down into it.
  };

  enum class Move { None, Lift, PutDown, Swap, ToEmptyCell };

  /// `arrangement` gives the piece in each cell. It is changed in place, and must outlive this.
  PickAndSwap(const Style& style, std::span<int> arrangement) : m_Style(style), m_Arrangement(arrangement) {}

  void SetUp(std::vector<Ref<Object>> pieces, std::span<const Vec3> rests);

  /// What a tap on the cell would do.
  Move MoveFor(int cell) const;
  static bool Rearranges(Move move) { return move == Move::Swap || move == Move::ToEmptyCell; }
  /// Does it. The arrangement changes only at the very end, so a move that is cut short leaves it whole.
  Sequence Tap(int cell);

  /// Stops every piece and sets it down in its cell.
  void SetAllDown();

 private:
  /// Each carries the piece lifted from `from` towards `cell`.
  Sequence ChangeObjectPosition(int from, int cell);
  Sequence MoveToEmptyCell(int from, int cell);
  /// Starts moving the piece that the arrangement has in a cell.
  void Carry(int cell, Vec3 position) const;

  Style m_Style;
  std::span<int> m_Arrangement;
  std::vector<Ref<Object>> m_Pieces;
  std::vector<Vec3> m_Rests;
  std::optional<int> m_LiftedCell;
};

}  // namespace tarnwick
