/*
 * Moves pieces between cells by taps: the first lifts a piece, the second puts it back, into an
 * empty cell or in exchange for another. SetUp has to come before Tap, which looks up pieces and
 * resting places. m_Arrangement keeps the old order until a move ends, and Carry finds the piece
 * to move by it.
 */
#include "room/pick_and_swap.h"

#include "engine/time/tweens.h"

namespace tarnwick {
namespace {

constexpr float kStepSeconds = 0.2f;

}  // namespace

void PickAndSwap::SetUp(std::vector<Ref<Object>> pieces, std::span<const Vec3> rests) {
  m_Pieces = std::move(pieces);
  m_Rests.assign(rests.begin(), rests.end());
}

PickAndSwap::Move PickAndSwap::MoveFor(int cell) const {
  const bool isEmpty = m_Arrangement[cell] == m_Style.empty;
  if (!m_LiftedCell) return isEmpty ? Move::None : Move::Lift;
  // Tested before the other cases because the lifted piece still counts as being in its cell; a
  // second tap there would otherwise read as a swap.
  if (cell == *m_LiftedCell) return Move::PutDown;
  return isEmpty ? Move::ToEmptyCell : Move::Swap;
}

Sequence PickAndSwap::Tap(int cell) {
  const Move move = MoveFor(cell);
  if (move == Move::None) co_return;
  if (!m_LiftedCell) {  // then the move is a lift
    m_LiftedCell = cell;
    Carry(cell, m_Rests[cell] + m_Style.lift);
    co_await Seconds(kStepSeconds);
    co_return;
  }
  const int from = *m_LiftedCell;
  if (move == Move::Swap) co_await ChangeObjectPosition(from, cell);
  if (move == Move::ToEmptyCell) co_await MoveToEmptyCell(from, cell);
  // Also serves PutDown, where from equals cell: the piece returns to its own rest and the later
  // swap changes nothing.
  Carry(from, m_Rests[cell]);
  if (move == Move::Swap) Carry(cell, m_Rests[from]);
  co_await Seconds(kStepSeconds);
  std::swap(m_Arrangement[from], m_Arrangement[cell]);
  m_LiftedCell.reset();
}

Sequence PickAndSwap::ChangeObjectPosition(int from, int cell) {
  Carry(cell, m_Rests[cell] + m_Style.overLift);
  co_await Seconds(kStepSeconds);
  Carry(cell, m_Rests[from] + m_Style.overLift);
  Carry(from, m_Rests[cell] + m_Style.lift);
  co_await Seconds(kStepSeconds);
}

Sequence PickAndSwap::MoveToEmptyCell(int from, int cell) {
  if (!m_Style.hoversOverEmptyCell) co_return;
  Carry(from, m_Rests[cell] + m_Style.lift);
  co_await Seconds(kStepSeconds);
}

void PickAndSwap::Carry(int cell, Vec3 position) const {
  MoveTo(*m_Pieces.at(m_Arrangement[cell]), position, kStepSeconds);
}

void PickAndSwap::SetAllDown() {
  m_LiftedCell.reset();
  for (size_t cell = 0; cell < m_Rests.size(); ++cell) {
    if (m_Arrangement[cell] == m_Style.empty) continue;
    Object& piece = *m_Pieces.at(m_Arrangement[cell]);
    // Without this a running tween would carry the piece off again.
    KillTweens(piece);
    piece.SetLocalPosition(m_Rests[cell]);
  }
}

}  // namespace tarnwick
