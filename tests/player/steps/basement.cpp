/*
 * Plays the steps of the basement, most of which need a burning torch in its holder. GoToLit looks
 * at the event that tells whether it is there, puts it back if not, and only then goes on to the
 * screen; the other helpers go through it.
 */
#include "player/steps.h"
#include "room/progress.h"

namespace tarnwick {
namespace {

constexpr int kMagicKey = 16;

/// The torch may have been taken back since the crypt was first lit.
void GoToLit(Player& player, int screenNo) {
  if (!IsEventSet(Event::kTorchInHolder)) {
    player.GoTo(921);
    player.Select(Item::kBurningTorch);
    player.Tap("Holder");
  }
  player.GoTo(screenNo);
}

void TakeInTheLight(Player& player, int screenNo, int itemNo) {
  GoToLit(player, screenNo);
  player.Take(screenNo, itemNo);
}

void PushSlides(Player& player) {
  GoToLit(player, 952);
  // Each value stays below the limit of 5, at which the buttons wrap.
  player.Enter("TakasaObj5", "GrpButtonObj/Button", {2, 3, 4, 1, 2}, 5);
  player.Tap("OKButton");
}

void ReadRingAndTurnDials(Player& player) {
  GoToLit(player, 910);
  player.Tap("Holder");
  player.GoTo(931);
  // Calls GoToLit a second time because the tap on the holder may have taken the torch out. The
  // event is looked at afresh, and the torch is put back only if it is gone.
  GoToLit(player, 986);
  player.Enter("Dial3", "GrpButtonObj/Button", {2, 5, 4}, 6);
  player.Tap("OKButton");
}

}  // namespace

Steps BasementSteps() {
  return {
      {62, [](Player& player) { player.GoTo(901); }},
      {63, [](Player& player) { player.Use(902, Item::kBurningTorch); }},
      {64, [](Player& player) { GoToLit(player, 960); }},
      {65, PushSlides},
      {66, [](Player& player) { TakeInTheLight(player, 954, kMagicKey); }},
      {118, [](Player& player) { player.Zoom(kMagicKey, 1); }},
      {76, [](Player& player) { TakeInTheLight(player, 970, 23); }},
      {130, ReadRingAndTurnDials},
      {95, [](Player& player) { TakeInTheLight(player, 988, 27); }},
  };
}

}  // namespace tarnwick
