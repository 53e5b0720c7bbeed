/*
 * Keeps the number of the object on each place in m_Input and moves the room objects to match. A
 * first tap lifts an object; a second on the same place lowers it, while one on another place
 * plays an exchange, after which the two numbers are swapped. Target points come from the objects'
 * homes and the input, not from where an object is at the moment, so the row can be laid out again
 * at any time.
 */
#include "units/press/rearrangement_units.h"

#include <algorithm>
#include <numeric>
#include <ranges>

#include "units/press/home_place.h"

namespace tarnwick {

NarabikaeUnit::NarabikaeUnit(int count, const char* key)
    : CodeUnit({.count = count, .answer = "m_Kaito", .store = {key}}) {
  m_Parts.AddNumberedPaths("m_NarabikaeObj", count);
}

void NarabikaeUnit::Describe(Description& d) {
  CodeUnit::Describe(d);
  d.Setting(FIELD(m_PickUpMoveValue));
}

bool NarabikaeUnit::IsArrangement(std::span<const int> numbers) const {
  return std::ranges::is_permutation(numbers, std::views::iota(0, Count()));
}

// Numbers beyond the first Count() are ignored. With four objects {2, 0, 3, 1} can be entered, but
// {2, 0, 2, 1} cannot.
bool NarabikaeUnit::CanEnter(std::span<const int> answer) const {
  return std::ssize(answer) >= Count() && IsArrangement(answer.first(Count()));
}

void NarabikaeUnit::Prepare() {
  CodeUnit::Prepare();
  m_Input.resize(Count());
  // An input that did not load or is no permutation becomes 0, 1, 2 and so on, because PutAllDown
  // uses its numbers as indexes into the parts.
  if (!LoadInput(Count()) || !IsArrangement(m_Input)) std::iota(m_Input.begin(), m_Input.end(), 0);
  PutAllDown();
}

void NarabikaeUnit::OnDisable() {
  if (IsReady()) PutAllDown();
}

void NarabikaeUnit::PutAllDown() {
  m_Motion.Kill();
  m_PickUpPlace.reset();
  EndPress();
  // Every home is asked for before any object has left its own.
  for (int objectNo = 0; objectNo < Count(); ++objectNo) HomePlace::Of(m_Parts[objectNo]);
  for (int place = 0; place < Count(); ++place)
    m_Parts[m_Input[place]].SetLocalPosition(PointOf(place, place, 0));
}

float NarabikaeUnit::RestHeight(int objectNo) const { return HomePlace::Of(m_Parts[objectNo]).y; }

// Takes x and z from the home of the object numbered toPlace, but the height from the object
// carried. With m_Input[1] = 3 and a lift of 0.05, PointOf(1, 2, 2) is above the home of object 2,
// 0.1 over the rest height of object 3.
Vec3 NarabikaeUnit::PointOf(int place, int toPlace, int lifts) const {
  const Vec3 spot = HomePlace::Of(m_Parts[toPlace]);
  return {spot.x, RestHeight(m_Input[place]) + lifts * m_PickUpMoveValue, spot.z};
}

Tween NarabikaeUnit::Carry(int place, int toPlace, int lifts) const {
  constexpr float kStageSeconds = 0.2f;
  return MoveTo(m_Parts[m_Input[place]], PointOf(place, toPlace, lifts), kStageSeconds);
}

void NarabikaeUnit::SetAngo(int place) {
  if (m_PickUpPlace && m_PickUpPlace != place) {
    const int lifted = *m_PickUpPlace;
    // Each Carry looks up its object through m_Input, so the numbers must stay unswapped until the
    // whole group is built.
    m_Motion = ChangeObjectPosition(lifted, place);
    return BusyDuring(m_Motion, [=, this] { ChangeShikakePass(lifted, place); });
  }
  m_PickUpPlace = m_PickUpPlace ? std::nullopt : std::optional(place);
  m_Motion = Carry(place, place, m_PickUpPlace ? 1 : 0);
  BusyDuring(m_Motion);
}

// The tapped object rises twice as high, and so passes above the lifted one.
Tween NarabikaeUnit::ChangeObjectPosition(int lifted, int tapped) const {
  return TweenGroup(Self())
      .Append(Carry(tapped, tapped, 2))
      .Append(Carry(tapped, lifted, 2))
      .Join(Carry(lifted, tapped, 1))
      .Append(Carry(tapped, lifted, 0))
      .Join(Carry(lifted, tapped, 0));
}

void NarabikaeUnit::ChangeShikakePass(int lifted, int tapped) {
  // Exchanging places 0 and 2 turns {0, 1, 2, 3} into {2, 1, 0, 3}. The swap comes before
  // SetShikakePass, and the reset lets the next tap lift afresh.
  std::swap(m_Input[tapped], m_Input[lifted]);
  m_PickUpPlace.reset();
  SetShikakePass();
}

void UnitShikakeNarabikae4::OnOKButton() {
  LogInput("pass = ", " ");
  NarabikaeUnit::OnOKButton();
}

}  // namespace tarnwick
