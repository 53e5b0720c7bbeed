/*
 * Runs a dial and a crank whose answers are sequences of directions. The dial turns authored steps
 * and presses into the same integer codes, and Record compares each stop reached with the step due
 * next. The crank hands a full turn to the sequence logic of its base once the motion has ended.
 */
#include "units/value/direction_units.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "units/feedback.h"

namespace tarnwick {

UnitShikakeKinkoDial::UnitShikakeKinkoDial()
    : CodeUnit(
          {.count = 2, .answer = "m_Kaito", .hint = Form::List, .tag = "m_tagName", .sends = Sends::ToTag}) {
  m_Parts.AddPath("m_DialPass");
}

void UnitShikakeKinkoDial::Describe(Description& d) {
  CodeUnit::Describe(d);
  m_Stops.Describe(d);
  d.Setting(FIELD(m_Memori));
  d.Requires(std::ssize(m_Memori) >= m_Stops.Count(), "a stop has no mark");
}

void UnitShikakeKinkoDial::DescribeTaps(Description& d) {
  d.Message("OnLeftButton", [this] { ButtonProc(Left); });
  d.Message("OnRightButton", [this] { ButtonProc(Right); });
}

void UnitShikakeKinkoDial::Prepare() {
  CodeUnit::Prepare();
  m_Parts[0].SetLocalEuler(Vec3(0));
  ClearAngo();
}

std::string UnitShikakeKinkoDial::EntryAt(int direction, int stop) const {
  return (direction == Right ? "R" : "L") + m_Memori[stop];
}

// Codes interleave the directions, stop by stop: with the default marks "L1" is 1, "R1" is 2 and
// "R3" is 6. An entry without a mark, such as "R0", gives kEmpty, and CanEnter then refuses the
// whole answer.
int UnitShikakeKinkoDial::CodeOf(std::string_view entry) const {
  const int marks = std::min<int>(m_Stops.Count(), m_Memori.size());
  for (int i = 0; i < 2 * marks; ++i) {
    if (EntryAt(i % 2, i / 2) == entry) return i + 1;
  }
  return kEmpty;
}

std::vector<int> UnitShikakeKinkoDial::Answer() const {
  std::vector<int> codes;
  codes.reserve(m_Kaito.size());
  for (const std::string& entry : m_Kaito) codes.push_back(CodeOf(entry));
  return codes;
}

bool UnitShikakeKinkoDial::CanEnter(std::span<const int> answer) const {
  return !answer.empty() && std::ranges::count(answer, kEmpty) == 0;
}

void UnitShikakeKinkoDial::SetAngo(int direction) {
  const int before = m_DialNumber;
  // A left turn adds one less than the count, which avoids a negative remainder: from stop 0 of
  // eight, (0 + 7) % 8 is 7.
  m_DialNumber = (before + (direction == Right ? 1 : m_Stops.Count() - 1)) % m_Stops.Count();
  // Record needs the direction of the press before, so it must run before `m_BeforeDirection` is
  // updated.
  if (CheckHint()) Record(direction);
  m_BeforeDirection = direction;
  BeginPress();
  m_Stops.Turn(*this, m_Parts[0], before, m_DialNumber, [this] { EndPress(); });
}

// Take the answer R3, L1 from mark 1. R2 is passed while slot 0 is empty, R3 fills it, and turning
// left moves on to slot 1, where L2 is passed and L1 matches. A third press to the right would
// have met R4 with slot 0 filled, and cleared everything.
void UnitShikakeKinkoDial::Record(int direction) {
  const auto advance = [this](int& index) { index = std::min<int>(index + 1, m_Input.size() - 1); };
  if (m_BeforeDirection.value_or(direction) != direction && m_Input[m_SetAngoIndex] != kEmpty)
    advance(m_SetAngoIndex);
  if (const std::string entry = EntryAt(direction, m_DialNumber); entry == m_Kaito[m_AngoIndex]) {
    m_Input[m_AngoIndex] = CodeOf(entry);
    advance(m_AngoIndex);
  } else if (m_Input[m_SetAngoIndex] != kEmpty) {
    ClearAngo();
  }
}

// `m_DialNumber` is kept, as the dial does not turn back when its steps are forgotten.
void UnitShikakeKinkoDial::ClearAngo() {
  m_Input.assign(m_Kaito.size(), kEmpty);
  m_AngoIndex = m_SetAngoIndex = 0;
  m_BeforeDirection.reset();
}

UnitShikakeCrankHandle::UnitShikakeCrankHandle()
    : SequenceUnit({.count = 2, .answer = "m_Kaito", .hint = Form::EmptyList}, 5) {
  m_Parts.AddPath("m_HandlePass");
}

void UnitShikakeCrankHandle::Describe(Description& d) {
  SequenceUnit::Describe(d);
  d.Setting(FIELD(m_OnHanten));
  d.Setting(FIELD(Type));
  d.Requires(Self().TryGet<AudioSource>() != nullptr, "it has no AudioSource");
}

void UnitShikakeCrankHandle::ButtonProc(int buttonNo) {
  constexpr float kTurnSeconds = 0.6f;
  constexpr std::array<float, 2> kTurn{-360, 360};
  if (m_OnButton) return;
  PlayOwnSound();
  const Tween turn = TurnBy(m_Parts[0], AngleAbout(Type, kTurn[buttonNo]), kTurnSeconds).Ease(Ease::Linear);
  BusyDuring(turn, [=, this] { SetAngo(buttonNo); });
}

std::vector<int> UnitShikakeCrankHandle::Answer() const {
  // An authored 1, 2, 2 is then entered as 2, 2, 1.
  return m_OnHanten ? std::vector(m_Answer.rbegin(), m_Answer.rend()) : m_Answer;
}

}  // namespace tarnwick
