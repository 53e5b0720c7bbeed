/*
 * Holds the small boards that ask or tell one thing and then close through CloseBoard, with any
 * follow-up passed to it as a callback. The new-game board also steers which screen is got ready
 * while the player decides.
 */
#include "ui/boards/small_boards.h"

#include "core/screens/panel_wall.h"
#include "core/screens/set_camera_pos.h"
#include "ui/layers/title_buttons.h"
#include "ui/links/links.h"

namespace tarnwick {

void NewGameKakuninBoard::Describe(Description& d) {
  d.Setting(FIELD(m_CheckButtonObj));
  d.Setting(FIELD(m_CloseButtonObj));
  d.Message(METHOD(OnCheckButton));
  d.Message(METHOD(OnCloseButton));
}

void NewGameKakuninBoard::Start() { ForeseeScreen(GetWorld(), kIntroScreen); }

void NewGameKakuninBoard::OnCloseButton() {
  // Start had the intro screen got ready, so declining turns the preparation back to the first
  // screen.
  ForeseeScreen(GetWorld(), FirstScreen());
  CloseBoard(*m_CloseButtonObj);
}

void NewGameKakuninBoard::OnCheckButton() {
  CloseBoard(*m_CheckButtonObj, {.sound = "PlayTapSound"}, [this] {
    // The old game's state and album pictures are cleared before the UI is told to start the new
    // game.
    WipeForNewGame(GetWorld());
    SendTo(Tag::kScreenShotController, "AllDeleteFile");
    SendToUI("StartNewGame");
  });
}

void StoreVersionUpBoard::Describe(Description& d) {
  d.Setting(FIELD(m_VersionUpButtonObj));
  d.Setting(FIELD(m_CloseButtonObj));
  d.Message(METHOD(OnVersionUpButton));
  d.Message(METHOD(OnCloseButton));
}

void StoreVersionUpBoard::OnVersionUpButton() {
  CloseBoard(*m_VersionUpButtonObj, {.size = 0.1f},
             [this] { Links::Of(GetWorld()).Open(Links::Page::Game); });
}

void ReadingBoard::Describe(Description& d) {
  static constexpr char kCloseImage[] = "CloseButton/CloseImage";
  d.Message("OnCloseButton", [this] { CloseBoard(*Find(kCloseImage)); });
  d.FindsChild(kCloseImage);
}

}  // namespace tarnwick
