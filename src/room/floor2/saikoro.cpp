/*
 * Sums the pips on a tray of nine cells by row and by column, and slides the plate open once all
 * six sums match. The mechanism places the dice in the scene, while the close-up holds the
 * arrangement that m_Dice lifts and swaps. A tap runs as one sequence between BeginPress and
 * EndPress, and a tap that rearranges the dice is stored for the next Awake to load. Nothing is
 * judged until the OK button is pressed.
 */
#include "room/floor2/saikoro.h"

#include <algorithm>

namespace tarnwick {
namespace {

using Layout = QuorShikakeSaikoro::Layout;

constexpr int kNone = QuorShikakeSaikoro::NARABIKAE_OBJ_NASHI;
constexpr int kSide = 3;
constexpr int kCells = kSide * kSide;
constexpr Layout kStart{5, 2, kNone, 4, 1, kNone, 3, 0, kNone};
/// One of the five layouts that add up.
constexpr Layout kSolution{2, 0, kNone, 1, kNone, 4, kNone, 5, 3};
constexpr std::array kRowSums{4, 7, 10};
constexpr std::array kColumnSums{5, 7, 9};

constexpr float kRestHeight = 0.0322f;
// The resting height is taken off both lifts because they are offsets from a cell's position,
// which already contains it: 0.1585 - 0.0322 = 0.1263.
constexpr PickAndSwap::Style kStyle{.empty = kNone,
                                    .lift = {0, 0.1585f - kRestHeight, 0},
                                    .overLift = {0, 0.2189f - kRestHeight, 0},
                                    .hoversOverEmptyCell = true};
constexpr float kOpenPlateZ = 10.945f;
constexpr int kOpenPlateScreen = 613;

}  // namespace

// Cells run row by row, so cell 5 is in column 5 % 3 = 2 and row 5 / 3 = 1, at x 0.185069 and z 0.
Vec3 QuorShikakeSaikoro::CellPosition(int cell) {
  constexpr std::array kColumnX{-0.185069f, 0.0f, 0.185069f};
  constexpr std::array kRowZ{0.18511f, 0.0f, -0.185069f};
  return {kColumnX[cell % kSide], kRestHeight, kRowZ[cell / kSide]};
}

void QuorShikakeSaikoro::Describe(Description& d) {
  QuorShikake::Describe(d);
  d.Setting(FIELD(m_SaikoroPlateObj));
  d.Setting(FIELD(m_SaikoroObj));
  d.Message(METHOD(OpenSaikoroPlate));
  LeadsTo(d, {kOpenPlateScreen});
}

void QuorShikakeSaikoro::InitProc() {
  const bool solved = IsEventSet(Event::kDiceSolved);
  m_SaikoroPlateObj.PutBack(solved, Axis::Z, kOpenPlateZ);
  for (const MovingPart& die : m_SaikoroObj) die.PutBack();
  // Has to follow the loop above, which would put the dice back at their start. The layout shown
  // may differ from the one the player found, since several add up.
  if (solved) LayOutSolution();
}

void QuorShikakeSaikoro::LayOutSolution() const {
  for (int cell = 0; cell < kCells; ++cell) {
    if (kSolution[cell] != kNone) Die(kSolution[cell]).SetLocalPosition(CellPosition(cell));
  }
}

void QuorShikakeSaikoro::OpenSaikoroPlate() {
  PlaySound("PlayOpenSlideSound");
  ThenGoToScreen(MoveTo(*m_SaikoroPlateObj, Axis::Z, kOpenPlateZ, 0.8f), kOpenPlateScreen);
}

QuorShikakeSaikoroScreen::QuorShikakeSaikoroScreen()
    : CloseUp(Event::kDiceSolved, 612),
      shikakeNarabikae9Pass(kStart),
      m_Dice(kStyle, shikakeNarabikae9Pass) {}

void QuorShikakeSaikoroScreen::Describe(Description& d) {
  CloseUp::Describe(d);
  DescribeArrival(d);
  DescribeButtons(d, kCells, [this](int cell) { ButtonProc(cell); });
  d.Message(METHOD(OnOKButton));
}

void QuorShikakeSaikoroScreen::Awake() {
  ShowButtons(false);
  m_Stored.Load(shikakeNarabikae9Pass, kNone + 1);
  // Each die must occur once and kNone three times. A layout with a duplicate would leave some die
  // without a cell, so it gives way to kStart.
  if (!std::ranges::is_permutation(shikakeNarabikae9Pass, kStart)) shikakeNarabikae9Pass = kStart;
  std::vector<Ref<Object>> dice;
  dice.reserve(QuorShikakeSaikoro::kDice);
  for (int die = 0; die < QuorShikakeSaikoro::kDice; ++die) dice.emplace_back(Mechanism().Die(die));
  std::array<Vec3, kCells> rests;
  for (int cell = 0; cell < kCells; ++cell) rests[cell] = QuorShikakeSaikoro::CellPosition(cell);
  m_Dice.SetUp(std::move(dice), rests);
  m_Dice.SetAllDown();
}

// Leaving, or a zoom board, cuts a move short.
void QuorShikakeSaikoroScreen::OnDisable() {
  // A stopped CoTap never reaches its own EndPress, so the press is ended here instead.
  StopSequence(m_Move);
  m_Dice.SetAllDown();
  EndPress();
}

void QuorShikakeSaikoroScreen::ButtonProc(int cell) {
  // The move is checked first, because a tap that does nothing must not begin a press that no
  // sequence would end.
  if (m_Dice.MoveFor(cell) != PickAndSwap::Move::None && BeginPress()) m_Move = StartSequence(CoTap(cell));
}

Sequence QuorShikakeSaikoroScreen::CoTap(int cell) {
  // Read before Tap, which changes what a tap on this cell would do.
  const bool rearranges = PickAndSwap::Rearranges(m_Dice.MoveFor(cell));
  PlaySound("PlayButtonTapSound");
  co_await m_Dice.Tap(cell);
  if (rearranges) m_Stored.Store(shikakeNarabikae9Pass);
  EndPress();
}

void QuorShikakeSaikoroScreen::OnOKButton() {
  if (!BeginPress()) return;
  m_Dice.SetAllDown();
  if (CheckKaijo()) return Solve([this] { m_Stored.Forget(); });
  PlayWrongAnswerSound();
  EndPress();
}

// Any layout with the right sums passes, not just kSolution. An empty cell counts 0 and die k
// counts k + 1: kStart gives rows 9, 7, 5 and columns 15, 6, 0, so it fails.
bool QuorShikakeSaikoroScreen::CheckKaijo() const {
  std::array<int, kSide> rows{}, columns{};
  for (int cell = 0; cell < kCells; ++cell) {
    const int die = shikakeNarabikae9Pass[cell];
    const int pips = die == kNone ? 0 : die + 1;
    rows[cell / kSide] += pips;
    columns[cell % kSide] += pips;
  }
  return rows == kRowSums && columns == kColumnSums;
}

}  // namespace tarnwick
