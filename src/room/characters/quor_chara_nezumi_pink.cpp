/*
 * Lists the pink mouse's cues, with ten props combined into outfits. Cues that play a state hide
 * everything they do not show, so they can start from any earlier outfit. Trigger cues keep the
 * current outfit, apart from the one that hides the lever.
 */
#include "room/characters/quor_chara_nezumi_pink.h"

namespace tarnwick {

void QuorCharaNezumiPink::Describe(Description& d) {
  // Each bit must match the place of its prop in the list given to DescribeRole: kLever, 1 << 9,
  // is the tenth.
  enum : Props {
    kCream = 1 << 0,
    kMegane = 1 << 1,
    kMeganeGold = 1 << 2,
    kPancake = 1 << 3,
    kPancakeFruits = 1 << 4,
    kPancakeSara = 1 << 5,
    kFork = 1 << 6,
    kPancakeCut = 1 << 7,
    kPancakeCutFruits = 1 << 8,
    kLever = 1 << 9,
    kDish = kPancake | kPancakeFruits | kPancakeSara,
    // The plate belongs to kDish but not here, so going from "RunCake" to "PlayAnimeFreeze" swaps
    // all of kDish for these four and keeps the glasses.
    kMeal = kCream | kFork | kPancakeCut | kPancakeCutFruits
  };
  // The cues are static because the message handlers refer to them long after Describe returns.
  static constexpr Cue kCues[] = {
      {.message = "RunCake", .state = "runCake", .shows = kMegane | kDish, .hides = kOthers},
      {.message = "PlayAnimeStopRun", .trigger = "stop"},
      {.message = "PlayAnimeMiageru", .trigger = "miageru"},
      {.message = "PlayAnimeFreeze", .state = "freeze", .shows = kMegane | kMeal, .hides = kOthers},
      {.message = "PlayAnimeTaberuCake", .trigger = "taberu"},
      {.message = "PlayAnimeKochiMuku", .trigger = "kochiMuku"},
      {.message = "PlayAnimeLeverDasu", .trigger = "leverDasu"},
      {.message = "PlayAnimeLeverWatashita", .trigger = "leverWatashita", .hides = kLever},
      {.message = "AnimationEventDispLever", .shows = kLever},
      {.message = "PlayAnimeLeverDasuStatus",
       .state = "leverDasuStatus",
       .shows = kMegane | kMeal | kLever,
       .hides = kOthers},
      {.message = "PlayAnimeRide", .state = "ride", .shows = kMeganeGold, .hides = kOthers},
  };
  DescribeRole(d,
               {{FIELD(m_CreamObj)},
                {FIELD(m_MeganeObj)},
                {FIELD(m_MeganeGoldObj)},
                {FIELD(m_PancakeObj)},
                {FIELD(m_PancakeFruitsObj)},
                {FIELD(m_PancakeSaraObj)},
                {FIELD(m_ForkObj)},
                {FIELD(m_PancakeCutObj)},
                {FIELD(m_PancakeCutFruitsObj)},
                {FIELD(m_LeverObj)}},
               kCues);
}

}  // namespace tarnwick
