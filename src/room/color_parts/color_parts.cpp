/*
 * Lets the player turn the pieces and drag them between the doors and the colour board. A drag
 * frees the piece's cells and follows the pointer; on release, the piece either snaps to a free
 * place or glides back to its slot. The board object owns the shared state: the colour in each
 * cell, which pieces are on it, and which slot each waits in. Every successful placement ends by
 * asking the board whether it is solved.
 */
#include "room/color_parts/color_parts.h"

#include <algorithm>
#include <limits>

namespace tarnwick {
namespace {

using Board = VornShikakeColorParts;
using Grid = VornColorParts::Grid;

constexpr float kMoveSeconds = 0.15f;
constexpr float kLift = 0.26f;
constexpr Vec3 kQuarterTurn{0, 0, 90};
constexpr int kSlotsOnDoor = 3;
// No coordinate lies below this, so the edge never counts. It caps the index at 2 where the
// outline is two cells wide or high and fits in three places, not four.
constexpr float kNoEdge = std::numeric_limits<float>::lowest();

constexpr Grid kYoko{2,
                     {{-4.75f, 18.55f}, {-4.2f, 19.3f}},
                     {-4.284293f, -4.481814f, -4.679336f},
                     {19.24014f, 19.042f, 18.8433f, 18.6449f},
                     {-4.38f, -4.58f, kNoEdge},
                     {19.14f, 18.94f, 18.74f}};
constexpr Grid kTate{1,
                     {{-4.85f, 18.61f}, {-4.11f, 19.2f}},
                     {-4.186f, -4.3837f, -4.5817f, -4.7797f},
                     {19.1419f, 18.94385f, 18.7458f},
                     {-4.28f, -4.48f, -4.68f},
                     {19.04f, 18.84f, kNoEdge}};
constexpr Grid kBox{2,
                    {{-4.8f, 18.6f}, {-4.18f, 19.2f}},
                    {-4.284293f, -4.481814f, -4.679336f},
                    {19.1428f, 18.94386f, 18.74634f},
                    {-4.38f, -4.58f, kNoEdge},
                    {19.04f, 18.84f, kNoEdge}};

// Edges fall from first to last, so the count is the index of the column or row. In kYoko, x =
// -4.5 is below -4.38 but not below -4.58, which gives column 1.
int EdgesAbove(std::span<const float> edges, float coordinate) {
  return static_cast<int>(std::ranges::count_if(edges, [&](float edge) { return coordinate < edge; }));
}

}  // namespace

void VornColorParts::Describe(Description& d) {
  ViewDrag::Describe(d);
  d.Setting(FIELD(m_PartNo));
  d.Setting(FIELD(m_ShikakeColorPartsObj));
  d.Setting(FIELD(m_HirakiLObj));
  d.Setting(FIELD(m_HirakiRObj));
  for (size_t turn = 0; turn < m_PartsNaiyo.size(); ++turn)
    d.Setting("m_PartsNaiyo" + std::to_string(turn + 1), m_PartsNaiyo[turn]);
  d.Message(METHOD(InitParts));
  d.Message(METHOD(OnClick));
  d.Message(METHOD(ModosuTaiki));
}

// Needs the piece's Awake to have run and its entry in taikiStatus to be filled, since JoinDoor
// reads both.
void VornColorParts::WaitInSlot(int turnStatus) {
  m_TurnStatus = turnStatus;
  Self().SetLocalPosition(JoinDoor(Keep::LocalPose));
  Self().SetLocalEuler(kQuarterTurn * static_cast<float>(turnStatus));
}

void VornColorParts::Awake() { m_ShikakeColorParts = m_ShikakeColorPartsObj->Get<Board>(); }

bool VornColorParts::BeginDragProc() {
  if (!IsEventSet(Board::kDoorsEvent) || IsEventSet(Board::kSolvedEvent)) return false;
  m_OnDrag = true;
  // Without its door, a piece that is still on its way back would head for a slot at the world's origin.
  m_Return.Kill();
  Self().SetParent(nullptr, Keep::WorldPose);
  // The cells are freed by the m_SetPosNo and turn of the last placement, so this must come before
  // either changes.
  if (std::exchange(OnBoard(), false)) ClearSetStatus();
  return true;
}

void VornColorParts::OnDrag(Vec2 pointer) { Self().SetPosition(PointUnder(pointer, kLift)); }

void VornColorParts::EndDragProc() {
  IsWithin(GetGrid().dropArea, Self().Position()) ? SetParts() : ModosuTaiki();
}

void VornColorParts::InitParts() {
  KillTweens(Self());
  m_TurnStatus = 0;
  // Apart from this reset, only the end of a turn clears m_OnClick, so a turn cut short by
  // KillTweens would otherwise block later taps.
  m_OnClick = m_OnDrag = false;
}

void VornColorParts::OnClick() {
  if (GameRecord::nowScreenNo != Board::kScreenNo || !IsEventSet(Board::kDoorsEvent)) return;
  // The first test swallows the click that follows a drag. A piece on the board cannot turn, which
  // keeps CoveredCells true to what was written there, and m_OnClick blocks a second tap until the
  // turn ends.
  if (std::exchange(m_OnDrag, false) || OnBoard() || std::exchange(m_OnClick, true)) return;
  m_TurnStatus = (m_TurnStatus + 1) % static_cast<int>(m_PartsNaiyo.size());
  TurnBy(Self(), kQuarterTurn, kMoveSeconds).OnComplete(*this, [this] { m_OnClick = false; });
}

void VornColorParts::SetParts() {
  const Grid& grid = GetGrid();
  const int row = EdgesAbove(grid.rowEdges, Self().Position().y);
  const int column = EdgesAbove(grid.columnEdges, Self().Position().x);
  // With four cells to a row, row 1 and column 1 give cell 5.
  m_SetPosNo = row * Board::kSide + column;
  if (!CheckOtherParts()) return ModosuTaiki();
  // Both the flag and the colours must be in place before CheckKaijo, which reads them.
  OnBoard() = true;
  for (const auto& [cell, color] : CoveredCells()) m_ShikakeColorParts->setStatus.at(cell) = color;
  Self().SetParent(m_ShikakeColorPartsObj, Keep::WorldPose);
  // The piece snaps to the centre of its cells, relative to the board, so it must be the board's
  // child by now.
  Self().SetLocalPosition({grid.x[column], grid.y[row], Board::kBoardZ});
  m_ShikakeColorParts->CheckKaijo();
}

bool VornColorParts::CheckOtherParts() const {
  return std::ranges::all_of(CoveredCells(), [this](const auto& covered) {
    return m_ShikakeColorParts->setStatus.at(covered.first) == Board::PARTS_NASHI;
  });
}

void VornColorParts::ClearSetStatus() {
  for (const auto& [cell, color] : CoveredCells())
    m_ShikakeColorParts->setStatus.at(cell) = Board::PARTS_NASHI;
  m_ShikakeColorParts->LogBoard();
}

// The piece joins its door at once but keeps its place in the world, then glides to the slot. The
// tween is kept so that a new drag can stop it.
void VornColorParts::ModosuTaiki() { m_Return = MoveTo(Self(), JoinDoor(Keep::WorldPose), kMoveSeconds); }

std::vector<std::pair<int, int>> VornColorParts::CoveredCells() const {
  const std::vector<int>& colors = m_PartsNaiyo[m_TurnStatus];
  const int width = GetGrid().width;
  std::vector<std::pair<int, int>> cells;
  for (int i = 0; i < std::ssize(colors); ++i) {
    // Steps through the outline row by row and skips its empty cells. For a width of 2 at cell 5,
    // index 3 lands on 5 + 1 × 4 + 1 = 10.
    if (colors[i] != 0) cells.emplace_back(m_SetPosNo + i / width * Board::kSide + i % width, colors[i]);
  }
  return cells;
}

// Gives the place of its slot on that door.
Vec3 VornColorParts::JoinDoor(Keep keep) {
  // Slots 0 to 2 are on the right door and the others on the left.
  const int slot = m_ShikakeColorParts->taikiStatus.at(m_PartNo);
  Self().SetParent(slot < kSlotsOnDoor ? m_HirakiRObj : m_HirakiLObj, keep);
  return Board::taikiPos[slot];
}

// A half turn leaves the outline lying the same way, so turns 0 and 2 share a grid, as do 1 and 3.
// The colours still differ by turn.
const Grid& VornColorParts2::GetGrid() const { return m_TurnStatus % 2 == 0 ? kYoko : kTate; }

const Grid& VornColorParts3::GetGrid() const { return kBox; }

}  // namespace tarnwick
