/*
 * Plays the steps of the first floor. Locks that store their input are stepped on from there by
 * Enter or Spell, while the box, the eyes and the left and right buttons are first approached from
 * another screen. The remaining steps take or use an item, read the book, or drag a plate.
 */
#include "player/steps.h"

namespace tarnwick {
namespace {

void EnterLetters(Player& player) {
  player.GoTo(771);
  player.Spell("Moji5Floor1", "HORUS");
  player.Tap("OKButton");
}

// Going by 750 makes the player arrive at 773 anew, even if it stood there already. Event 36 needs
// one tap on the box and event 124 two, counted from that arrival.
void ReachIntoTheLetterBox(Player& player, int taps) {
  player.GoTo(750);
  player.GoTo(773);
  player.Tap("Box", taps);
}

void MatchTheEyeColours(Player& player) {
  player.GoTo(850);
  player.GoTo(871);
  player.Enter("", "GrpButtonObj/Button", {3, 1, 4, 2}, 5);
  player.Tap("OKButton");
}

// Here the order of the presses is the answer, so there is no position to step up to as in the
// other locks. The detour by 750 comes first so that the five presses follow a new arrival.
void PressLeftAndRight(Player& player) {
  player.GoTo(750);
  player.GoTo(781);
  // The element type must be std::string, as two string literals cannot be joined with +.
  for (const std::string side : {"Right", "Right", "Left", "Left", "Right"})
    player.Tap("GrpButtonObj/" + side + "Button");
  player.Tap("OKButton");
}

void EnterDigits(Player& player) {
  player.GoTo(881);
  player.Enter("Suji4", "GrpButtonObj/Button", {5, 2, 8, 4}, 10);
  player.Tap("OKButton");
}

void PullTheLever(Player& player) {
  player.GoTo(851);
  player.Tap("Pull");
}

// The target is a point in the world, not on the screen, so it does not depend on the size of the
// view.
void SlideThePlate(Player& player) {
  player.GoTo(721);
  player.DragPart("StelePlate", {6.03f, 2.22f, -7.88f});
}

}  // namespace

Steps Floor1Steps() {
  return {
      {40, [](Player& player) { player.GoTo(785); }},
      {116, [](Player& player) { player.ReadBookUntil(116); }},
      {35, EnterLetters},
      {36, [](Player& player) { ReachIntoTheLetterBox(player, 1); }},
      {41, MatchTheEyeColours},
      {42, [](Player& player) { player.Take(873, 9); }},
      {124, [](Player& player) { ReachIntoTheLetterBox(player, 2); }},
      {44, [](Player& player) { player.Use(710, 0); }},
      {45, [](Player& player) { player.Use(760, 0); }},
      {46, [](Player& player) { player.Use(860, 0); }},
      {49, PressLeftAndRight},
      {50, [](Player& player) { player.Take(783, 12); }},
      {51, [](Player& player) { player.Use(725, 12); }},
      {48, [](Player& player) { player.ReadBookUntil(48); }},
      {52, EnterDigits},
      {53, [](Player& player) { player.Take(883, 13); }},
      {60, [](Player& player) { player.Take(706, 15); }},
      {61, [](Player& player) { player.Use(851, 15); }},
      {129, PullTheLever},
      {75, [](Player& player) { player.Take(755, 22); }},
      {39, SlideThePlate},
  };
}

}  // namespace tarnwick
