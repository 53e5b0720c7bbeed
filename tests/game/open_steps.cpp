/*
 * Holds the order of the game's steps as a table of what each one needs, and lists the steps that
 * are possible now. A step goes by the number of the event it sets, which also marks it as done.
 * OpenSteps looks at the events afresh on each call, so callers ask again after every step they
 * play.
 */
#include "open_steps.h"

#include "core/state/game_record.h"
#include "room/progress.h"

namespace tarnwick {
namespace {

// One row of the table. With several needs the step waits for the last of them: 26 opens once both
// 84 and 25 are set.
struct Needs {
  int eventNo;
  std::vector<int> events;
  bool isAboveFloor2 = false;
};

constexpr bool kUpstairs = true;

// clang-format off
const Needs kSteps[] = {
    {3, {2}, kUpstairs}, {4, {3}, kUpstairs}, {5, {4}, kUpstairs},
    {6, {5}, kUpstairs}, {7, {6}, kUpstairs}, {10, {7}, kUpstairs},
    {11, {10}, kUpstairs}, {12, {11}, kUpstairs}, {57, {7}, kUpstairs},
    {99, {57}, kUpstairs}, {13, {99}, kUpstairs}, {119, {7}, kUpstairs},
    {120, {119}, kUpstairs}, {14, {120}, kUpstairs}, {15, {12}, kUpstairs},
    {16, {13}, kUpstairs}, {17, {14}, kUpstairs}, {19, {18}, kUpstairs},
    {20, {18}, kUpstairs}, {23, {22}}, {24, {23}},
    {84, {22}}, {25, {24}}, {26, {84, 25}},
    {27, {26}}, {121, {22, 57}}, {28, {121}},
    {122, {22}}, {123, {122}}, {29, {123}},
    {30, {27}}, {31, {28}}, {32, {29}},
    {34, {33}}, {40, {34}}, {116, {25}},
    {35, {40, 116}}, {36, {35}}, {37, {34}},
    {38, {37}}, {41, {38}}, {42, {41}},
    {124, {36}}, {125, {124}}, {43, {125}},
    {44, {36}}, {45, {42}}, {46, {43}},
    {49, {40, 116}}, {50, {49}}, {51, {50, 47}},
    {48, {116}}, {52, {51, 48}}, {53, {52}},
    {54, {53}}, {55, {54}}, {56, {55, 24}, kUpstairs},
    {72, {7}, kUpstairs}, {110, {56}, kUpstairs}, {111, {56}, kUpstairs},
    {112, {56}, kUpstairs}, {59, {58}, kUpstairs}, {60, {47}},
    {61, {60}}, {129, {61}}, {62, {129}},
    {117, {59}, kUpstairs}, {63, {62, 117}}, {64, {63}},
    {65, {64}}, {66, {65}}, {118, {66}},
    {113, {118}, kUpstairs}, {67, {113}, kUpstairs}, {68, {67}, kUpstairs},
    {114, {2}, kUpstairs}, {115, {2}, kUpstairs}, {69, {68, 114, 115}, kUpstairs},
    {70, {69}, kUpstairs}, {71, {69}, kUpstairs}, {73, {2}, kUpstairs},
    {74, {22}}, {75, {34}}, {76, {63}},
    {77, {67}, kUpstairs}, {85, {72, 73, 74, 75, 76, 77}, kUpstairs}, {86, {85}, kUpstairs},
    {87, {71}, kUpstairs}, {88, {70}, kUpstairs}, {89, {86}, kUpstairs},
    {127, {90}, kUpstairs}, {128, {127}, kUpstairs}, {91, {128}, kUpstairs},
    {92, {91}, kUpstairs}, {93, {92}, kUpstairs}, {94, {93}, kUpstairs},
    {39, {47}}, {130, {39, 63}}, {95, {130}},
    {96, {128}, kUpstairs}, {100, {96}, kUpstairs}, {101, {100}, kUpstairs},
    {102, {101}, kUpstairs}, {97, {91}, kUpstairs}, {98, {97}},
    {103, {67}, kUpstairs}, {104, {102, 98, 103}, kUpstairs}, {105, {104}, kUpstairs},
    {106, {105, 91}, kUpstairs}, {107, {95, 91}, kUpstairs}, {108, {94, 91}, kUpstairs},
};
// clang-format on

}  // namespace

// The result keeps the order of the table, which callers rely on when they take the first match.
// Events such as 18, 22 and 33 are needed by rows but have no row themselves, so they are not
// offered here and must come about in the course of other steps.
std::vector<int> OpenSteps() {
  // From reaching floor 2 until the rope is climbed, steps marked kUpstairs are held back. Step
  // 114 needs just event 2, yet stays off the list for that time.
  const bool cutOff = IsEventSet(Event::kFloor2Reached) && !IsEventSet(Event::kRopeClimbed);
  std::vector<int> open;
  for (const Needs& step : kSteps) {
    if (IsEventSet(step.eventNo) || !AllEventsSet(step.events) || (cutOff && step.isAboveFloor2)) continue;
    open.push_back(step.eventNo);
  }
  return open;
}

}  // namespace tarnwick
