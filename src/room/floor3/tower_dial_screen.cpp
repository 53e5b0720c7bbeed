/*
 * Turns tower blocks by quarter turns and compares their stops with the answer, tower by tower. A
 * tap advances and stores one stop, and CheckKaijo runs when the turn is complete. A match hands
 * over to the mechanism's scarab climb, whose callback either closes the cinema or, with both
 * towers done, completes the puzzle. Stops of both towers share one array, five to a tower.
 */
#include "room/floor3/tower_dial_screen.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "units/feedback.h"

namespace tarnwick {
namespace {

constexpr int kBlocks = QuorShikakeTower::kBlocks;
constexpr std::array kKaitenKakudo{0.0f, 90.0f, 180.0f, 270.0f};

bool IsOfSolvedTower(int buttonNo) { return QuorShikakeTower::IsSolved(buttonNo / kBlocks); }

}  // namespace

void QuorShikakeTowerDialScreen::Describe(Description& d) {
  CloseUp::Describe(d);
  DescribeArrival(d);
  d.Setting(FIELD(m_Kaito));
  const auto [lowest, highest] = std::ranges::minmax(m_Kaito);
  d.Requires(lowest >= 0 && highest < std::ssize(kKaitenKakudo), "m_Kaito holds stops from 0 to 3");
}

// Button 7 is tower 7 / 5 = 1 and block 7 % 5 = 2.
Object& QuorShikakeTowerDialScreen::DialObj(int buttonNo) const {
  return Mechanism().Block(buttonNo / kBlocks, buttonNo % kBlocks);
}

void QuorShikakeTowerDialScreen::Awake() {
  ShowButtons(false);
  WireButtons("Button", m_Kaito.size(), [this](int buttonNo) { ButtonProc(buttonNo); });
  m_Stored.Load(shikakeTowerDialPass, kKaitenKakudo.size());
  for (int i = 0; i < std::ssize(shikakeTowerDialPass); ++i) {
    // Blocks of a solved tower are left alone, as the mechanism poses them from its own table.
    if (!IsOfSolvedTower(i)) SetAngle(DialObj(i), Axis::Y, kKaitenKakudo[shikakeTowerDialPass[i]]);
  }
}

void QuorShikakeTowerDialScreen::ButtonProc(int buttonNo) {
  if (GameRecord::onMoveLock || IsOfSolvedTower(buttonNo)) return;
  PlaySound("PlayButtonTapSound");
  int& stop = shikakeTowerDialPass[buttonNo];
  const float from = kKaitenKakudo[stop];
  // Wraps after the last stop: from 3 it goes to (3 + 1) % 4 = 0, a turn from 270 to 0 degrees.
  // The old angle is read above, before this changes the stop.
  stop = (stop + 1) % kKaitenKakudo.size();
  // Stored before the turn plays, so leaving midway does not lose the tap.
  m_Stored.Store(shikakeTowerDialPass);
  PlaySound("PlayTurnBlockSound");
  TurnDial(*this, DialObj(buttonNo), Axis::Y, from, kKaitenKakudo[stop]).OnComplete(*this, [this] {
    CheckKaijo();
  });
}

void QuorShikakeTowerDialScreen::CheckKaijo() {
  LogDebug("ango = {}", fmt::join(shikakeTowerDialPass, " "));
  for (const int tower : {QuorShikakeTower::kLeft, QuorShikakeTower::kRight}) {
    // A solved tower still matches its answer, so without the first test each later tap would
    // replay its climb.
    if (QuorShikakeTower::IsSolved(tower) || !CheckPass(tower)) continue;
    // Returns with the move lock untouched; it is released below only when no climb starts.
    return Mechanism().NoboruTowerScarab(tower,
                                         Callback(&QuorShikakeTowerDialScreen::NoboruTowerScarabCallback));
  }
  GameRecord::onMoveLock = false;
}

// The right tower's part starts at 1 * 5 and covers entries 5 to 9, in the stored stops and in
// m_Kaito alike.
bool QuorShikakeTowerDialScreen::CheckPass(int tower) const {
  const auto ofTower = [tower](const Stops& stops) {
    return std::span(stops).subspan(tower * kBlocks, kBlocks);
  };
  return std::ranges::equal(ofTower(shikakeTowerDialPass), ofTower(m_Kaito));
}

void QuorShikakeTowerDialScreen::NoboruTowerScarabCallback() {
  // With one tower still to do, only the cinema ends, and the stored stops are kept for it.
  if (!AllEventsSet({Event::kLeftTowerSolved, Event::kRightTowerSolved})) return SendToUI("EndCinema");
  GameRecord::SaveEventInfoProc(Event::kTowersParted, Event::kFloor2Reached);
  m_Stored.Forget();
  SolveInCinema(kSolvedSeconds);
}

}  // namespace tarnwick
