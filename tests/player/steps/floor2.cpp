#include "player/steps.h"
#include "units/stored_input.h"

namespace tarnwick {
namespace {

constexpr int kCrystals = 0;
constexpr int kBook = 11;

void LayDice(Player& p) {
  constexpr int kNone = 9;
  p.GoTo(611);
  std::vector<int> cells{5, 2, kNone, 4, 1, kNone, 3, 0, kNone};
  StoredInput{"SaikoroNarabikae"}.Load(cells, kNone + 1);
  p.Rearrange("Button", cells, {2, 0, kNone, 1, kNone, 4, kNone, 5, 3}, kNone);
  p.Tap("OKButton");
}

void PressCats(Player& p) {
  // Once to open the lid and once to press; a cat that has counted already ignores both.
  for (const int screenNo : {810, 811, 620, 621}) {
    p.GoTo(screenNo);
    for (int taps = 0; taps < 2 && p.CanTap("NekoButton"); ++taps) p.Tap("NekoButton");
  }
}

void SpellCobra(Player& p) {
  p.GoTo(671);
  p.Spell("Moji5", "COBRA");
  p.Tap("OKButton");
}

}  // namespace

Steps Floor2Steps() {
  return {
      {23, LayDice},
      {24, [](Player& p) { p.Take(613, kBook); }},
      {84, [](Player& p) { p.GoTo(680); }},
      {25, [](Player& p) { p.ReadBookUntil(25); }},
      {26, SpellCobra},
      {27, [](Player& p) { p.Take(673, 5); }},
      {121, [](Player& p) { p.Use(571, 33); }},
      {28, [](Player& p) { p.Take(572, 6); }},
      {122, [](Player& p) { p.Take(580, 35); }},
      {30, [](Player& p) { p.Use(510, kCrystals); }},
      {31, [](Player& p) { p.Use(560, kCrystals); }},
      {32, [](Player& p) { p.Use(660, kCrystals); }},
      {33, [](Player&) {}},
      {34, [](Player& p) { p.GoTo(700); }},
      {37, PressCats},
      {38, [](Player& p) { p.GoTo(800); }},
      {54, [](Player& p) { p.Use(531, 13); }},
      {55, [](Player& p) { p.GoTo(300); }},
      {74, [](Player& p) { p.Take(655, 21); }},
  };
}

}  // namespace tarnwick
