/*
 * Places the game layer's controls for the screen and turns button taps into messages for the hub.
 */
#include "ui/layers/game_layer.h"

#include "ui/layout.h"

namespace tarnwick {

void GameUIObj::OnEnable() {
  const Ref<Object> menu = Find("GameUICanvas/MenuObj");
  // The wide layout is tested first and wins over onAspect919. On other screens nothing is moved.
  if (IsWideLayout()) {
    Place(menu->Find("MenuButton"), -310, 0);
    Place(menu->Find("HintButton"), 210, 0);
  } else if (GameRecord::onAspect919) {
    Place(menu, 0, 468);
    Place(Find("GameUIMoveButtonCanvas/MoveButtonObj"), 0, -320);
    Place(Find("GameUIItemCanvas/ItemObj"), 0, -428);
  }
}

void MenuButton::OnMenuButton() {
  // A locked tap is dropped before the sound; EndCinema clears the lock.
  if (GameRecord::onMoveLock) return;
  PlaySound("PlaySystemButtonTapSound");
  SendToUI("DispMenuBoard");
}

void DispMemoButton::Describe(Description& d) {
  d.Message("OnDispMemoButton", [this] { SendToUI("DispZoomMemoBoard"); });
  d.Sends(Tag::kUIController, "", "DispZoomMemoBoard");
}

void QuorFloorImage::OnEnable() { Place(Self(), IsWideLayout() ? 310 : 260, 91); }

}  // namespace tarnwick
