#include "player/steps.h"

namespace tarnwick {
namespace {

void Offer(Player& player, int itemNo, std::string_view button) {
  player.GoTo(285);
  player.Select(itemNo);
  player.Tap(button);
}

// The third offering starts the ending by itself; a game that was closed during it starts it again here.
void CallTheMice(Player& player) {
  player.GoTo(280);
  player.Tap("To285");
}

}  // namespace

Steps RoofSteps() {
  return {
      {114, [](Player& player) { player.GoTo(111); }},
      {91, [](Player& player) { player.GoTo(280); }},
      {92, [](Player& player) { player.GoTo(290); }},
      {97, [](Player& player) { player.Take(292, 31); }},
      {98, [](Player& player) { player.Zoom(31, 1); }},
      {106, [](Player& player) { Offer(player, 29, "CheeseButton"); }},
      {107, [](Player& player) { Offer(player, 27, "GameButton"); }},
      {108, [](Player& player) { Offer(player, 26, "MeganeButton"); }},
      {109, CallTheMice},
      {0, CallTheMice},
  };
}

}  // namespace tarnwick
