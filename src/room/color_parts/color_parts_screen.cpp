/*
 * Handles taps on the colour board's close-up: one shows the explanation, the other returns the
 * coin to the inventory, clears its event and hides it on the board.
 */
#include "room/color_parts/color_parts_screen.h"

#include "room/color_parts/shikake_color_parts.h"

namespace tarnwick {
namespace {

using Board = VornShikakeColorParts;

constexpr int kCoinItem = 7;
constexpr std::array kCoinSpentEvents{99, 76};

}  // namespace

void VornShikakeColorPartsScreen::Describe(Description& d) {
  d.Message(METHOD(OnCoinButton));
  d.Message("OnSetsumeiButton", [this] { SendToUI("DispColorPartsSetumeiBoard"); });
  d.Sends(Tag::kRoomController, GimmickPath(Board::kName), "UnDispSetItemCoin");
}

void VornShikakeColorPartsScreen::OnCoinButton() {
  // The coin stays put once both spent events are set, or if none was inserted.
  if (AllEventsSet(kCoinSpentEvents) || !IsEventSet(Board::kCoinEvent)) return;
  GameRecord::SaveEventInfoSetFalseProc(Board::kCoinEvent);
  SendToInventory("GetAgainItem", kCoinItem);
  Gimmick(Board::kName)->Send("UnDispSetItemCoin");
}

}  // namespace tarnwick
