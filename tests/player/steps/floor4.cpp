/*
 * Plays the steps of the fourth floor: two locks on one screen, a set of buttons to light, a
 * doorway, and things to take or use.
 */
#include "player/steps.h"

namespace tarnwick {
namespace {

// The lifts and the dials are stored under keys of their own and have different limits, 5 and 6,
// so each is entered separately.
void SetLiftsAndDials(Player& player) {
  player.GoTo(161);
  player.Enter("DialTakasaObj5", "GrpButtonObj/TakasaButton", {2, 1, 4, 0, 3}, 5);
  player.Enter("Dial5", "GrpButtonObj/DialButton", {2, 1, 2, 2, 4}, 6);
}

// Comes to 211 by way of 200, so that the taps follow a new arrival.
void LightPotButtons(Player& player) {
  player.GoTo(200);
  player.GoTo(211);
  for (int hour : {1, 2, 4, 6, 9, 12}) player.Tap("GrpButtonObj/Button" + std::to_string(hour));
  player.Tap("OKButton");
}

void GoDownTheStairs(Player& player) {
  player.GoTo(150);
  player.Tap("Doorway");
}

}  // namespace

Steps Floor4Steps() {
  return {
      {3, [](Player& player) { player.Take(201, 1); }},
      {4, [](Player& player) { player.Use(101, 0); }},
      {5, [](Player& player) { player.GoTo(250); }},
      {6, SetLiftsAndDials},
      {7, GoDownTheStairs},
      {73, [](Player& player) { player.Take(105, 20); }},
      {115, [](Player& player) { player.GoTo(205); }},
      {93, LightPotButtons},
      {94, [](Player& player) { player.Take(213, 26); }},
  };
}

}  // namespace tarnwick
