/*
 * Plays the steps of the second floor: a dice puzzle, four cats, a word lock, and things to take
 * or use. LayDice and PressCats allow for an earlier attempt, the one by loading the stored cells
 * and the other by testing each cat before a tap.
 */
#include "player/steps.h"
#include "units/stored_input.h"

namespace tarnwick {
namespace {

constexpr int kCrystals = 0;
constexpr int kBook = 11;

void LayDice(Player& player) {
  // The dice are 0 to 5, so 9 can mark a cell without one. Both layouts have six dice and three
  // empty cells.
  constexpr int kNone = 9;
  player.GoTo(611);
  std::vector<int> cells{5, 2, kNone, 4, 1, kNone, 3, 0, kNone};
  // Rearrange must plan from the cells as they lie now, so the stored layout is loaded over the
  // starting one. The limit of 10 leaves room for the 9 of an empty cell.
  StoredInput{"SaikoroNarabikae"}.Load(cells, kNone + 1);
  player.Rearrange("Button", cells, {2, 0, kNone, 1, kNone, 4, kNone, 5, 3}, kNone);
  player.Tap("OKButton");
}

void PressCats(Player& player) {
  // Once to open the lid and once to press; a cat that has counted already ignores both.
  for (const int screenNo : {810, 811, 620, 621}) {
    player.GoTo(screenNo);
    // CanTap is asked before each tap because Tap throws Stuck on a button that cannot be reached.
    for (int taps = 0; taps < 2 && player.CanTap("NekoButton"); ++taps) player.Tap("NekoButton");
  }
}

void SpellCobra(Player& player) {
  player.GoTo(671);
  player.Spell("Moji5", "COBRA");
  player.Tap("OKButton");
}

}  // namespace

Steps Floor2Steps() {
  return {
      {23, LayDice},
      {24, [](Player& player) { player.Take(613, kBook); }},
      {84, [](Player& player) { player.GoTo(680); }},
      {25, [](Player& player) { player.ReadBookUntil(25); }},
      {26, SpellCobra},
      {27, [](Player& player) { player.Take(673, 5); }},
      {121, [](Player& player) { player.Use(571, 33); }},
      {28, [](Player& player) { player.Take(572, 6); }},
      {122, [](Player& player) { player.Take(580, 35); }},
      {30, [](Player& player) { player.Use(510, kCrystals); }},
      {31, [](Player& player) { player.Use(560, kCrystals); }},
      {32, [](Player& player) { player.Use(660, kCrystals); }},
      {34, [](Player& player) { player.GoTo(700); }},
      {37, PressCats},
      {38, [](Player& player) { player.GoTo(800); }},
      {54, [](Player& player) { player.Use(531, 13); }},
      {55, [](Player& player) { player.GoTo(300); }},
      {74, [](Player& player) { player.Take(655, 21); }},
  };
}

}  // namespace tarnwick
