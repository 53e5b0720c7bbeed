/*
 * Picks the number of the hint to show and lets the hint button open its board. The general order
 * proposes its first unset event, and then a row for the screen the player is on may replace that
 * proposal.
 */
#include "ui/hints/hint_controller.h"

#include <algorithm>

namespace tarnwick {
namespace {

// The position decides, not the number: 99 is hinted after 57 and before 13.
constexpr std::array<int, 112> kHintJunban{
    2,  3,   4,   5,   6,   7,   10,  11,  12,  57,  99,  13,  119, 120, 14,  15,   //
    16, 17,  19,  20,  23,  24,  84,  25,  26,  27,  121, 28,  122, 123, 29,  30,   //
    31, 32,  34,  40,  116, 35,  36,  37,  38,  41,  42,  124, 125, 43,  44,  45,   //
    46, 49,  50,  51,  48,  52,  53,  54,  55,  56,  72,  110, 111, 112, 59,  60,   //
    61, 129, 62,  117, 63,  64,  65,  66,  118, 113, 67,  68,  114, 115, 69,  70,   //
    71, 73,  74,  75,  76,  77,  85,  86,  87,  88,  89,  127, 128, 91,  92,  93,   //
    94, 39,  130, 95,  96,  100, 101, 102, 97,  98,  103, 104, 105, 106, 107, 108,  //
};

/// The steps that come first while the player stands before a lock.
struct Priority {
  int screenNo;
  // When present, the row applies only once this event is set.
  std::optional<int> onceEventNo;
  std::initializer_list<int> events;
};

const Priority kPriorities[] = {
    {871, {}, {37, 38, 41}},
    {781, {}, {40, 116, 49}},
    {410, 63, {72, 73, 74, 75, 76, 77, 85}},
    {211, {}, {92, 93}},
    {986, {}, {39, 130}},
    {181, {}, {96, 100}},
    {190, 101, {102, 97, 98, 103, 104}},
};

}  // namespace

std::span<const int> HintOrder() { return kHintJunban; }

int HintController::GetHintNo() {
  // Cleared first, so that 0 comes back when every event is set, not the previous answer.
  m_HintNo = 0;
  SetHintNo();
  return m_HintNo;
}

void HintController::SetHintNo() {
  ChooseFirstUnset(kHintJunban);
  SetYusenHintNo();
}

void HintController::SetYusenHintNo() {
  for (const auto& [screenNo, onceEventNo, events] : kPriorities) {
    if (screenNo == GameRecord::nowScreenNo && (!onceEventNo || IsEventSet(*onceEventNo)))
      ChooseFirstUnset(events);
  }
}

// If all the events are set, m_HintNo stays as it was. On screen 871 with 37 set and 38 unset, the
// hint becomes 38; with 37, 38 and 41 all set, the general choice stands.
void HintController::ChooseFirstUnset(std::span<const int> events) {
  if (const auto unset = std::ranges::find_if_not(events, IsEventSet); unset != events.end())
    m_HintNo = *unset;
}

void HintButton::OnHintButton() {
  if (GameRecord::onMoveLock) return;
  Press(*Find("Image"), {}, [this] {
    // A tap during the punch may have sent the camera on its way, and the board would take it over in
    // mid-air.
    if (!GameRecord::onMoveLock) SendToUI("DispHintBoard");
  });
}

}  // namespace tarnwick
