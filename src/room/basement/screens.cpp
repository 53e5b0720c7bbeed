/*
 * Sets up the basement for the ladder and moves the torch between inventory and holder. The ladder
 * handler matches the fires to the saved events before it picks a screen. All three handlers
 * change the room by messages to the QuorShikakeB1F gimmick, which stores kTorchInHolder, the
 * event that the ladder reads on the next descent.
 */
#include "room/basement/screens.h"

#include "room/basement/shikake_b1f.h"
#include "room/tower/hibachi.h"

namespace tarnwick {
namespace {

constexpr int kFirstDescent = 801;
constexpr int kNeverLit = 901;
constexpr int kLit = 900;
constexpr int kDarkAgain = 920;
constexpr int kTorchSet = 910;
constexpr int kTorchTaken = 921;

}  // namespace

void QuorShikakeB1FHashigoScreen::Describe(Description& d) {
  d.Message(METHOD(OnHashigoScreen));
  LeadsTo(d, {kFirstDescent, kNeverLit, kLit, kDarkAgain});
}

void QuorShikakeB1FHashigoScreen::OnHashigoScreen() {
  if (!IsEventSet(Event::kWaterParted)) return;
  // With neither event set, this returns before any fire is touched; after that, the saved events
  // choose among the other three screens.
  if (NoEventSet({Event::kBasementReached, Event::kBasementFirstLit})) return GoToScreen(kFirstDescent);
  Gimmick(QuorShikakeHibachi::kName)->Send("UnDispEffHibachiFire1FMoveScreen");
  if (!IsEventSet(Event::kBasementFirstLit)) return GoToScreen(kNeverLit);
  const bool lit = IsEventSet(Event::kTorchInHolder);
  Object& basement = *Gimmick(QuorShikakeB1F::kName);
  // The mark needs its own message, because DispEffDialHintFire spawns the six fires without
  // activating it.
  if (!lit) basement.Send("DispDialHintMark");
  basement.Send(lit ? "DispEffWallFire" : "DispEffDialHintFire");
  GoToScreen(lit ? kLit : kDarkAgain);
}

void QuorShikakeB1FTaimatsuNashiScreen::Describe(Description& d) {
  d.Message(METHOD(OnTaimatsuButton));
  LeadsTo(d, {kTorchSet});
}

void QuorShikakeB1FTaimatsuNashiScreen::OnTaimatsuButton() {
  if (!IsItemSelected(Item::kBurningTorch)) return;
  Object& basement = *Gimmick(QuorShikakeB1F::kName);
  SendToInventory("PutItem", Item::kBurningTorch);
  basement.Send("DispSetItemTaimatsu");
  PlaySound("PlayFireHibachiSound");
  SendTo(Tag::kGameController, "UnDispKurayami");
  // DispSetItemTaimatsu has stored the event and hidden the clue, but it does not light the wall
  // fires.
  basement.Send("DispEffWallFire");
  GoToScreen(kTorchSet);
}

void QuorShikakeB1FTaimatsuScreen::Describe(Description& d) {
  d.Message(METHOD(OnTaimatsuButton));
  LeadsTo(d, {kTorchTaken});
}

void QuorShikakeB1FTaimatsuScreen::OnTaimatsuButton() {
  Object& basement = *Gimmick(QuorShikakeB1F::kName);
  SendToInventory("GetAgainItem", Item::kBurningTorch);
  basement.Send("UnDispSetItemTaimatsu");
  SendTo(Tag::kGameController, "DispKurayamiSpot2");
  // The clue is already back by now; the nine wall fires go only with this message.
  basement.Send("DeleteEffTaimatsuFire");
  GoToScreen(kTorchTaken);
}

}  // namespace tarnwick
