/*
 * Runs a board of pictures whose missing piece comes from the inventory. m_Input holds the piece
 * in each cell, with PARTS_NASHI for the hole, and m_SelectPartsNo holds the raised piece or
 * PARTS_NASHI. A tap sets the missing piece, raises or lowers one, moves the raised one into the
 * hole, or swaps two. The board changes at once while m_Motion only catches up, so the objects can
 * be laid out again from m_Input. The board is solved when the pieces lie in the order of their
 * numbers.
 */
#include "units/press/picture_board.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <ranges>

#include "units/press/home_place.h"

namespace tarnwick {
namespace {

constexpr std::array kColumnX{-0.53503f, -0.18254f, 0.16994f, 0.52242f};
constexpr std::array kRowY{0.24826f, -0.02921f, -0.30669f};
constexpr float kNeutralPosZ = 0.01714f;
constexpr float kSelectPosZ = -0.046f;
constexpr float kChangePosZ = -0.011f;
constexpr float kMoveSeconds = 0.3f;
constexpr float kSettleSeconds = 0.1f;

// Cells run along the rows: cell 6 is column 2 of row 1, both counted from 0, at x 0.16994 and y
// -0.02921.
Vec3 PartsPos(int cell) {
  return {kColumnX[cell % kColumnX.size()], kRowY[cell / kColumnX.size()], kNeutralPosZ};
}

Tween Settle(Object& picture) { return MoveTo(picture, Axis::Z, kNeutralPosZ, kSettleSeconds); }

}  // namespace

UnitShikakePicturePuzzle3x4::UnitShikakePicturePuzzle3x4()
    : Unit({.count = kCells, .store = {"PicturePuzzle3x4"}}) {
  m_Store.width = 2;
  m_Parts.AddPathList("m_PicturePath", kCells);
}

void UnitShikakePicturePuzzle3x4::Describe(Description& d) {
  Unit::Describe(d);
  d.Setting(FIELD(m_StartParts));
  d.Setting(FIELD(m_SetPartsNo));
  d.Setting(FIELD(m_SetItemNo));
  d.Setting(FIELD(m_SetItemEventNo));
  MentionEvent(d, m_SetItemEventNo);
  MentionItem(d, m_SetItemNo);
  // IsBoard also accepts a complete board, so the count makes sure that the start has its hole.
  d.Requires(IsBoard(m_StartParts) && std::ranges::count(m_StartParts, PARTS_NASHI) == 1,
             "m_StartParts must hold every piece but m_SetPartsNo, and one empty cell");
  for (int cell = 0; cell < kCells; ++cell)
    d.Message(fmt::format("OnButton{}{}", cell / kColumns + 1, "abcd"[cell % kColumns]),
              [=, this] { ButtonProc(cell); });
}

bool UnitShikakePicturePuzzle3x4::IsBoard(std::span<const int> board) const {
  std::vector pieces(board.begin(), board.end());
  // The hole stands for the missing piece, so a board passes both before and after that piece is
  // set; two holes would count it twice and fail.
  std::ranges::replace(pieces, PARTS_NASHI, m_SetPartsNo);
  return std::ranges::is_permutation(pieces, std::views::iota(1, kCells + 1));
}

void UnitShikakePicturePuzzle3x4::Prepare() {
  RestoreBoard();
  LayPieces();
  ShowButtons(true);
}

void UnitShikakePicturePuzzle3x4::RestoreBoard() {
  m_Input.resize(kCells);
  if (!LoadInput(kCells + 1) || !IsBoard(m_Input)) std::ranges::copy(m_StartParts, m_Input.begin());
  // SetParts gives the item up when it saves this event, so a hole left here could not be filled
  // again.
  if (IsEventSet(m_SetItemEventNo)) std::ranges::replace(m_Input, PARTS_NASHI, m_SetPartsNo);
  if (IsEventSet(m_EventNo)) std::iota(m_Input.begin(), m_Input.end(), 1);
}

void UnitShikakePicturePuzzle3x4::LayPieces() const {
  // Until it is set, the inventory's piece waits where the room has it.
  PictureOf(m_SetPartsNo).SetLocalPosition(HomePlace::Of(PictureOf(m_SetPartsNo)));
  // If the set piece is on the board, the loop moves it on from its home place to its cell.
  for (int cell = 0; cell < kCells; ++cell) {
    if (m_Input[cell] != PARTS_NASHI) PictureOf(m_Input[cell]).SetLocalPosition(PartsPos(cell));
  }
}

// A board that has fallen back to its start may be complete as it stands.
void UnitShikakePicturePuzzle3x4::Wake() {
  Unit::Wake();
  if (!IsEventSet(m_EventNo)) CheckAngo();
}

void UnitShikakePicturePuzzle3x4::OnDestroy() {
  m_Motion.Kill();
  // A killed motion can leave pieces between cells, so they are put where m_Input has them.
  if (IsReady()) LayPieces();
}

void UnitShikakePicturePuzzle3x4::ButtonProc(int cell) {
  const bool empty = m_Input[cell] == PARTS_NASHI;
  const bool setting = empty && IsItemSelected(m_SetItemNo);
  if (IsEventSet(m_EventNo) || (empty && !setting && m_SelectPartsNo == PARTS_NASHI)) return;
  PlayTapSound();
  // Or two motions would fight over a piece, and might leave it between cells.
  m_Motion.Complete();
  if (setting) return SetParts(cell);
  // The cell holds a piece here, since an empty one has already returned if there was neither the
  // item nor a raised piece.
  if (m_SelectPartsNo == PARTS_NASHI) return SelectParts(cell);
  if (m_Input[cell] == m_SelectPartsNo) return SetNeutralParts();
  // A move leaves a hole on the board, which therefore cannot be complete, so MoveParts makes no
  // check and ChangeParts does.
  empty ? MoveParts(cell) : ChangeParts(cell);
}

void UnitShikakePicturePuzzle3x4::SetParts(int cell) {
  SendToInventory("DeleteItem", m_SetItemNo);
  SaveEvent(m_SetItemEventNo);
  m_Input[cell] = m_SetPartsNo;
  SetShikakePass();
  PictureOf(m_SetPartsNo).SetLocalPosition(PartsPos(cell));
  if (m_SelectPartsNo != PARTS_NASHI) SetNeutralParts();
  CheckAngo();
}

void UnitShikakePicturePuzzle3x4::SelectParts(int cell) {
  m_SelectPartsNo = m_Input[cell];
  m_Motion = MoveTo(PictureOf(m_SelectPartsNo), Axis::Z, kSelectPosZ, kMoveSeconds);
}

void UnitShikakePicturePuzzle3x4::SetNeutralParts() {
  m_Motion = MoveTo(PictureOf(m_SelectPartsNo), Axis::Z, kNeutralPosZ, kMoveSeconds);
  m_SelectPartsNo = PARTS_NASHI;
}

void UnitShikakePicturePuzzle3x4::MoveParts(int cell) {
  Object& selected = PictureOf(m_SelectPartsNo);
  m_Motion =
      TweenGroup(Self()).Append(MoveTo(selected, PartsPos(cell), kMoveSeconds)).Append(Settle(selected));
  ExchangeWithSelected(cell);
}

void UnitShikakePicturePuzzle3x4::ChangeParts(int cell) {
  Object& selected = PictureOf(m_SelectPartsNo);
  Object& other = PictureOf(m_Input[cell]);
  // The targets are worked out before the exchange below, which moves the selected piece to its
  // new cell and clears the selection that SelectedCell() looks for.
  m_Motion = TweenGroup(Self())
                 .Append(MoveTo(other, Axis::Z, kChangePosZ, kSettleSeconds))
                 .Append(MoveTo(other, PartsPos(SelectedCell()), kMoveSeconds))
                 .Join(MoveTo(selected, PartsPos(cell), kMoveSeconds))
                 .Append(Settle(other))
                 .Join(Settle(selected));
  ExchangeWithSelected(cell);
  CheckAngo();
}

int UnitShikakePicturePuzzle3x4::SelectedCell() const {
  return std::ranges::find(m_Input, m_SelectPartsNo) - m_Input.begin();
}

void UnitShikakePicturePuzzle3x4::ExchangeWithSelected(int cell) {
  std::swap(m_Input[cell], m_Input[SelectedCell()]);
  m_SelectPartsNo = PARTS_NASHI;
  SetShikakePass();
}

void UnitShikakePicturePuzzle3x4::CheckAngo() {
  if (std::ranges::equal(m_Input, std::views::iota(1, kCells + 1))) Solve();
}

}  // namespace tarnwick
