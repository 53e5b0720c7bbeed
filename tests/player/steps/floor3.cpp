/*
 * Plays the steps of the third floor. The colour bands are dragged to places measured from the
 * lamps in the room, and the towers are turned through a row of ten stops that they share.
 */
#include <algorithm>

#include "player/steps.h"
#include "units/stored_input.h"

namespace tarnwick {
namespace {

// Drags a slider to the gap that follows a lamp.
void SlideBehindLamp(Player& player, int slider, int lamp) {
  const auto lampAt = [&player](int number) {
    const std::string lamps = "ShikakeObj/ShikakeIroPlate/quor_3f_shikake_iro_plate/quor_3f_shikake_iro_lamp";
    return player.Room(lamps + std::to_string(number)).Position();
  };
  // Aims halfway between two neighbouring lamps: for lamp 3, the middle of lamps 3 and 4. The lamp
  // after the given one must therefore exist.
  player.DragPart("quor_3f_shikake_iro_slider" + std::to_string(slider),
                  (lampAt(lamp) + lampAt(lamp + 1)) / 2.0f);
}

void SlideColourBands(Player& player) {
  player.GoTo(451);
  SlideBehindLamp(player, 1, 3);
  // The second slider goes between lamps 7 and 8.
  SlideBehindLamp(player, 2, 3 + 4);
  player.Tap("OKButton");
}

// Both towers share one row of buttons, so the other's blocks are asked to stay as they are.
void TurnTower(Player& player, int firstBlock, const std::vector<int>& answer) {
  std::vector<int> stops(10);
  StoredInput{"TowerDial", 1}.Load(stops, 4);
  // Only the blocks of one tower are overwritten. With firstBlock 5, stops 5 to 9 become the
  // answer and 0 to 4 keep what was loaded, so Enter has nothing to change there. An answer must
  // fit into the ten stops from firstBlock on.
  std::ranges::copy(answer, stops.begin() + firstBlock);
  player.GoTo(310);
  player.Enter("TowerDial", "GrpButtonObj/Button", stops, 4);
}

}  // namespace

Steps Floor3Steps() {
  return {
      {10, [](Player& player) { player.GoTo(402); }},
      {11, SlideColourBands},
      {12, [](Player& player) { player.Take(453, 2); }},
      {99, [](Player& player) { player.Use(471, 33); }},
      {13, [](Player& player) { player.Take(472, 3); }},
      {119, [](Player& player) { player.Take(357, 34); }},
      {15, [](Player& player) { player.Use(320, 0); }},
      {16, [](Player& player) { player.Use(401, 0); }},
      {17, [](Player& player) { player.Use(460, 0); }},
      {19,
       [](Player& player) {
         TurnTower(player, 0, {1, 0, 2, 3, 1});
       }},
      {20,
       [](Player& player) {
         TurnTower(player, 5, {2, 1, 2, 0, 3});
       }},
  };
}

}  // namespace tarnwick
