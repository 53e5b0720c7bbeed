/*
 * Lists the blue mouse's cues around a single prop, the rope. "DispRope" shows it without touching
 * the animation, and it then stays through "PlayAnimeTurnAndRun" until a cue that hides it.
 */
#include "room/characters/quor_chara_nezumi_blue.h"

namespace tarnwick {

void QuorCharaNezumiBlue::Describe(Description& d) {
  enum : Props { kRope = 1 << 0 };
  static constexpr Cue kCues[] = {
      {.message = "PlayAnimeIdle", .state = "idle", .hides = kRope},
      {.message = "DispRope", .shows = kRope},
      {.message = "PlayAnimeTurnAndRun", .trigger = "turn"},
      {.message = "PlayAnimeRideTeWoDasu", .state = "rideTeWoDasu", .hides = kRope},
      {.message = "PlayAnimeRide", .state = "ride", .hides = kRope},
  };
  DescribeRole(d, {{FIELD(m_RopeObj)}}, kCues);
}

}  // namespace tarnwick
