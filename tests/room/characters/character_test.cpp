/*
 * Sends story messages to three characters and checks, after each wait, which animation state and
 * which props they show. A test passes a character's name and its beats to Rehearse, which loads a
 * fresh cast and plays the beats on it in order. State, props and elapsed time carry over from
 * beat to beat, so one that is inserted, dropped or retimed can change what later ones see.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "room/components.h"
#include "support/test_scene.h"

namespace tarnwick {
namespace {

constexpr std::string_view kCast = R"(
  local function cast(file, name)
    return require("lib.tables").merge(require("models.characters." .. file).templates["Chara/" .. name], { name = name })
  end
  return { Scene = { cast("maho", "Maho"), cast("nezumi_pink", "NezumiPink"), cast("nezumi_blue", "NezumiBlue") } })";

/// A message, how long the story then waits, and what must be seen by then.
struct Beat {
  // If empty, nothing is sent and only the wait happens.
  const char* message;
  float seconds;
  const char* state;
  // Names parted by single spaces, in the order in which PropsOf lists them; empty if none shows.
  std::string props;
};

// Searches depth first. An object of that name ends its own branch, even if inactive, but its
// siblings are still tried, so one active match is enough. A name found nowhere gives false, just
// like a hidden prop.
bool Shows(const Object& object, std::string_view name) {
  if (object.Name() == name) return object.IsActive();
  return std::ranges::any_of(object.OwnedChildren(), [&](const auto& child) { return Shows(*child, name); });
}

std::string PropsOf(const Object& character) {
  std::string shown;
  for (const char* prop : {"Rod", "Rope", "Glasses", "GoldenGlasses", "Plate", "Pancake", "Fruits", "Cream",
                           "Fork", "Morsel", "MorselFruit", "Lever"}) {
    if (Shows(character, prop)) shown += (shown.empty() ? "" : " ") + std::string(prop);
  }
  return shown;
}

void Rehearse(std::string_view name, std::initializer_list<Beat> beats) {
  TestScene scene(kCast);
  AddRoomComponents(scene.classes);
  scene.Load();
  for (const Beat& beat : beats) {
    SCOPED_TRACE(beat.message);
    if (*beat.message) scene[name].Send(beat.message);
    scene.Run(beat.seconds);
    EXPECT_EQ(scene[name].Get<Animator>()->State(), beat.state);
    EXPECT_EQ(PropsOf(scene[name]), beat.props);
  }
}

// The state need not bear the message's name: 2.4 seconds after PlayAnimeJump it is fuming.
TEST(CharacterTest, TheMagicianIsReadyForEachCueOfTheStory) {
  Rehearse("Maho", {
                       {"PlayAnimeFly", 9.5f, "fly", "Rod"},
                       {"PlayAnimeChakuchi", 2.5f, "discovering", "Rod"},
                       {"PlayAnimeJump", 2.4f, "fuming", "Rod"},
                       {"PlayAnimeMagic", 4, "magic", "Rod"},
                       {"PlayAnimeMagicShot", 2.8f, "standStatus", "Rod"},
                       {"PlayAnimeOchikomu", 9, "ochikomu", ""},
                       {"PlayAnimeBikkuri", 2, "yorokobu", ""},
                       {"PlayAnimeStand", 5.5f, "standStatus", "Rod"},
                       {"PlayAnimeUseMagic", 4, "magic", "Rod"},
                       {"PlayAnimeTaberu", 9, "taberu", "Fork Morsel"},
                   });
}

// Half a second into leverDasu there is no lever yet; 1.5 seconds later, with no message between,
// it shows. The beats of 0 seconds check what a message does at once: PlayAnimeLeverWatashita
// hides the lever while the state is still leverDasuStatus.
TEST(CharacterTest, ThePinkMouseGetsTheLeverFromHerAnimationAndLosesItAtOnce) {
  const std::string dish = "Glasses Plate Pancake Fruits";
  const std::string meal = "Glasses Cream Fork Morsel MorselFruit";
  Rehearse("NezumiPink", {
                             {"RunCake", 5, "runCake", dish},
                             {"PlayAnimeStopRun", 1.5f, "stop", dish},
                             {"PlayAnimeMiageru", 3, "runCake", dish},
                             {"PlayAnimeFreeze", 9, "freeze", meal},
                             {"PlayAnimeTaberuCake", 1, "taberu", meal},
                             {"PlayAnimeKochiMuku", 2.5f, "kochiMuku", meal},
                             {"PlayAnimeLeverDasu", 0.5f, "leverDasu", meal},
                             {"", 1.5f, "leverDasuStatus", meal + " Lever"},
                             {"PlayAnimeLeverWatashita", 0, "leverDasuStatus", meal},
                             {"", 5, "leverWatashita", meal},
                             {"PlayAnimeLeverDasuStatus", 0, "leverDasuStatus", meal + " Lever"},
                             {"PlayAnimeRide", 1, "ride", "GoldenGlasses"},
                         });
}

// DispRope shows the rope without leaving idle, whereas the later PlayAnimeIdle hides it at once.
TEST(CharacterTest, TheBlueMouseKeepsTheRopeOnlyForHisRun) {
  Rehearse("NezumiBlue", {
                             {"PlayAnimeIdle", 9, "idle", ""},
                             {"DispRope", 1, "idle", "Rope"},
                             {"PlayAnimeTurnAndRun", 0.6f, "run", "Rope"},
                             {"PlayAnimeIdle", 0, "idle", ""},
                             {"PlayAnimeRideTeWoDasu", 1, "rideTeWoDasu", ""},
                             {"PlayAnimeRide", 1, "ride", ""},
                         });
}

}  // namespace
}  // namespace tarnwick
