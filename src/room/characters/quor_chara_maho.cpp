/*
 * Lists the magician's animations as cues and hands them with three props to DescribeRole. Cues
 * with a state name the full set of props, except "PlayAnimeMagic"; those with only a trigger
 * leave the props as they are.
 */
#include "room/characters/quor_chara_maho.h"

namespace tarnwick {

void QuorCharaMaho::Describe(Description& d) {
  // Bit i stands for the i-th prop passed to DescribeRole below, so both orders must change
  // together.
  enum : Props { kRod = 1 << 0, kFork = 1 << 1, kPanCake = 1 << 2 };
  // Static storage is needed, since the registered messages keep references to these cues.
  static constexpr Cue kCues[] = {
      {.message = "PlayAnimeFly", .state = "fly", .shows = kRod, .hides = kOthers},
      {.message = "PlayAnimeChakuchi", .trigger = "chakuchi"},
      {.message = "PlayAnimeJump", .trigger = "jump"},
      {.message = "PlayAnimeMagic", .state = "magic"},
      {.message = "PlayAnimeMagicShot", .trigger = "magicShot"},
      {.message = "PlayAnimeOchikomu", .state = "ochikomu", .hides = kOthers},
      {.message = "PlayAnimeBikkuri", .trigger = "bikkuri"},
      {.message = "PlayAnimeStand", .state = "standStatus", .shows = kRod, .hides = kOthers},
      {.message = "PlayAnimeUseMagic", .trigger = "useMagic"},
      {.message = "PlayAnimeTaberu", .state = "taberu", .shows = kFork | kPanCake, .hides = kOthers},
  };
  DescribeRole(d, {{FIELD(m_RodObj)}, {FIELD(m_ForkObj)}, {FIELD(m_PanCakeObj)}}, kCues);
}

}  // namespace tarnwick
