/*
 * Runs the door lock: taps raise five lifts and turn their dials until both rows match the answer.
 * Awake loads the two rows and poses lifts, dials and tap areas from them. A tap passes
 * BeginPress, steps its number, stores the row and animates; when the animation ends, CheckKaijo
 * either solves the lock or calls EndPress.
 */
#include "room/floor4/takasa_dial_screen.h"

#include <algorithm>

#include "units/feedback.h"
#include "units/numbered.h"

namespace tarnwick {
namespace {

constexpr int kLifts = QuorShikake4F::kLifts;
constexpr auto& kTakasaPos = QuorShikake4F::kTakasaPos;
/// Where a dial's tap area stands on the canvas at each level of its lift.
constexpr std::array kUIDialButtonPos{-35.8f, 45.5f, 127.7f, 211.8f, 298.8f};

}  // namespace

void QuorShikakeTakasaDialScreen::Describe(Description& d) {
  CloseUp::Describe(d);
  DescribeArrival(d);
  d.Setting(FIELD(m_ScaleValue));
  d.Setting(FIELD(m_KaitenKakudo));
  // The angles are a setting, so their number can vary; the highest answer stop is 4, which takes
  // at least five angles.
  d.Requires(std::ssize(m_KaitenKakudo) > std::ranges::max(QuorShikake4F::kAnswerStops),
             "the dials lack a stop");
}

void QuorShikakeTakasaDialScreen::Awake() {
  ShowButtons(false);
  WireButtons("TakasaButton", kLifts, [this](int buttonNo) { TakasaButtonProc(buttonNo); });
  WireButtons("DialButton", kLifts, [this](int buttonNo) { DialButtonProc(buttonNo); });
  m_StoredLevels.Load(shikakeTakasa5Pass, kTakasaPos.size());
  m_StoredStops.Load(shikakeDial5Pass, m_KaitenKakudo.size());
  for (int i = 0; i < kLifts; ++i) {
    SetCoordinate(Mechanism().Rift(i), Axis::Y, kTakasaPos[shikakeTakasa5Pass[i]]);
    SetAngle(Mechanism().Dial(i), Axis::Y, m_KaitenKakudo.at(shikakeDial5Pass[i]));
    MoveDialButtonToItsLift(i);
  }
}

void QuorShikakeTakasaDialScreen::TakasaButtonProc(int buttonNo) {
  if (!BeginPress()) return;
  PlaySound("PlayButtonTapSound");
  Pulse(Mechanism().RiftButton(buttonNo), m_ScaleValue).OnComplete(*this, [=, this] {
    SetTakasaAngo(buttonNo);
  });
}

void QuorShikakeTakasaDialScreen::SetTakasaAngo(int buttonNo) {
  int& level = shikakeTakasa5Pass[buttonNo];
  // After the top level the lift drops to the lowest: (4 + 1) % 5 = 0.
  level = (level + 1) % kTakasaPos.size();
  m_StoredLevels.Store(shikakeTakasa5Pass);
  MoveTo(Mechanism().Rift(buttonNo), Axis::Y, kTakasaPos[level], 0.05f).OnComplete(*this, [=, this] {
    // The tap area lies on the canvas, not on the lift, so it has to be moved separately.
    MoveDialButtonToItsLift(buttonNo);
    CheckKaijo();
  });
}

void QuorShikakeTakasaDialScreen::DialButtonProc(int buttonNo) {
  if (!BeginPress()) return;
  PlaySound("PlayDialSwitchSound");
  int& stop = shikakeDial5Pass[buttonNo];
  // Taken before the stop changes, as the turn needs both ends. With the default angles, stop 5
  // gives 300 and the next is stop 0 at 0.
  const float from = m_KaitenKakudo[stop];
  stop = (stop + 1) % m_KaitenKakudo.size();
  m_StoredStops.Store(shikakeDial5Pass);
  TurnDial(*this, Mechanism().Dial(buttonNo), Axis::Y, from, m_KaitenKakudo[stop]).OnComplete(*this, [this] {
    GameRecord::onMoveLock = false;
    CheckKaijo();
  });
}

void QuorShikakeTakasaDialScreen::MoveDialButtonToItsLift(int buttonNo) {
  Object& button = *Find(kButtonGroup)->Find(Numbered("DialButton", buttonNo));
  SetCoordinate(button, Axis::Y, kUIDialButtonPos[shikakeTakasa5Pass[buttonNo]]);
}

void QuorShikakeTakasaDialScreen::CheckKaijo() {
  const bool right =
      shikakeTakasa5Pass == QuorShikake4F::kAnswerLevels && shikakeDial5Pass == QuorShikake4F::kAnswerStops;
  // The right setting counts only once the mural has been seen. Until then the press just ends,
  // and the next check comes with the next tap on a lift or dial.
  if (!right || !IsEventSet(Event::kMuralSeen)) return EndPress();
  Solve([this] {
    m_StoredLevels.Forget();
    m_StoredStops.Forget();
  });
}

}  // namespace tarnwick
