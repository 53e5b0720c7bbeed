/*
 * Plays the steps of the cottage: number and shape locks, things to take, a bowl to fill and a
 * tray of coins. The locks share Solve. The two coin steps read the tray from GameRecord when they
 * run, so they go by how the coins lie at that moment.
 */
#include "player/steps.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr int kEmptySlot = 99;

// The key names the lock's stored input, from which Enter starts, so a half-entered lock is
// finished rather than begun again. With a limit of 10, a position at 8 reaches an answer of 3 in
// five taps: 9, 0, 1, 2, 3.
void Solve(Player& player, int screenNo, const std::string& key, const std::vector<int>& answer, int limit) {
  player.GoTo(screenNo);
  player.Enter(key, "GrpButtonObj/Button", answer, limit);
  player.Tap("OKButton");
}

void AddToTheBowl(Player& player, int itemNo) {
  player.GoTo(230);
  player.Select(itemNo);
  player.Tap("BowlButton");
}

// Copies the record, so the result does not follow later moves of the coins.
std::vector<int> CoinsOnTheTray() { return {GameRecord::coinStatus.begin(), GameRecord::coinStatus.end()}; }

void FillTheTray(Player& player) {
  const std::vector<int> coins = CoinsOnTheTray();
  player.GoTo(190);
  player.Select(28);
  // Buttons count from 1 and slots from 0: if the first empty slot is index 2, Button3 is tapped.
  // The step counts on a slot being empty.
  player.Tap("GrpButtonObj/Button" +
             std::to_string(std::ranges::find(coins, kEmptySlot) - coins.begin() + 1));
}

void OrderTheCoins(Player& player) {
  player.GoTo(190);
  // The list gives the coin wanted in each slot from the first on, so coin 5 belongs under
  // Button1.
  player.Rearrange("GrpButtonObj/Button", CoinsOnTheTray(), {5, 2, 1, 0, 3, 4});
  player.Tap("OKButton");
}

}  // namespace

Steps CottageSteps() {
  return {
      {113,
       [](Player& player) {
         Solve(player, 113, "Suji3", {7, 3, 9}, 10);
       }},
      {67, [](Player& player) { player.Use(115, 16); }},
      {68, [](Player& player) { player.GoTo(125); }},
      {69,
       [](Player& player) {
         Solve(player, 133, "Zukei4", {4, 1, 2, 5}, 6);
       }},
      {70, [](Player& player) { player.Take(135, 17); }},
      {71, [](Player& player) { player.Take(135, 18); }},
      {77, [](Player& player) { player.Take(140, 24); }},
      {87, [](Player& player) { AddToTheBowl(player, 18); }},
      {88, [](Player& player) { AddToTheBowl(player, 17); }},
      {89, [](Player& player) { AddToTheBowl(player, 25); }},
      {127, [](Player& player) { player.Take(233, 37); }},
      {128, [](Player& player) { player.Use(270, 37); }},
      {96, [](Player& player) { player.GoTo(275); }},
      {100,
       [](Player& player) {
         Solve(player, 181, "Suji4Kinko", {3, 6, 4, 2}, 10);
       }},
      {101, [](Player& player) { player.Take(183, 28); }},
      {102, FillTheTray},
      {103, [](Player& player) { player.GoTo(145); }},
      {104, OrderTheCoins},
      {105, [](Player& player) { player.Take(192, 29); }},
  };
}

}  // namespace tarnwick
