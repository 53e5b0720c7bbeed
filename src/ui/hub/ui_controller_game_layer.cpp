/*
 * Shows and hides the parts of the game layer for normal play, zoom boards, hints and cinemas. The
 * cinema starts take the controls of play away and EndCinema brings them back through DispMenu, so
 * a part that a start hides must be restored there. There are two padlocks, one inside the menu
 * and one for cinemas, and both go through the same two helpers.
 */
#include "ui/hub/ui_controller.h"
#include "ui/layout.h"

namespace tarnwick {
namespace {

// Each showing begins with the locked picture, even if the padlock was unlocked when it was last
// hidden. The object is made active before the message goes to it.
void ShowLocked(Object& padlock, bool shown) {
  padlock.SetActive(shown);
  if (shown) padlock.Send("LockKey");
}

void ShowUnlocked(Object& padlock, std::string_view message) {
  padlock.SetActive(true);
  padlock.Send(message);
}

}  // namespace

void UIController::DescribeGameLayer(Description& d) {
  d.Message(METHOD(DispMenuButton));
  d.Message(METHOD(UnDispMenuButton));
  d.Message(METHOD(DispMenu));
  d.Message("DispMenuButtonForZoomBoard", [this] { SetActiveAroundZoomBoard(true); });
  d.Message("UnDispMenuButtonForZoomBoard", [this] { SetActiveAroundZoomBoard(false); });
  d.Message("DispHintButton", [this] { m_HintButtonObj->SetActive(true); });
  d.Message("UnDispHintButton", [this] { m_HintButtonObj->SetActive(false); });
  d.Message(METHOD(DispHintUI));
  d.Message(METHOD(UnDispHintUI));
  d.Message(METHOD(DispLockImage));
  d.Message("UnlockLockImage", [this] { ShowUnlocked(*m_LockImageObj, "UnlockKey"); });
  d.Message("UnlockLockImageNoSound", [this] { ShowUnlocked(*m_LockImageObj, "UnlockKeyNoSound"); });
}

void UIController::DescribeCinema(Description& d) {
  d.Message(METHOD(DispCinemaLockImage));
  d.Message("UnlockCinemaLockImage", [this] { ShowUnlocked(*m_CinemaLockImageObj, "UnlockKey"); });
  d.Message(METHOD(StartCinema));
  d.Message(METHOD(StartCinemaDispLockImage));
  d.Message(METHOD(StartCinemaDispLockImageObiNashi));
  d.Message(METHOD(EndCinema));
  d.Message("EndCinemaDispLockImage", [this] { EndCinema(); });
}

void UIController::DispMenuButton() {
  SetAllActive({m_MenuButtonGroupObj, m_MenuObj, m_ScreenShotCanvasObj}, true);
}

// m_MenuObj keeps its own active flag and vanishes with its parent group.
// StartCinemaDispLockImageObiNashi hides m_MenuObj itself instead, which is why DispMenuButton
// switches on both.
void UIController::UnDispMenuButton() { SetAllActive({m_MenuButtonGroupObj, m_ScreenShotCanvasObj}, false); }

void UIController::DispMenu() {
  DispMenuButton();
  SendToInventory("SetActiveItemSlot", true);
  SetAllActive({m_CinemaObj, m_CinemaLockImageObj}, false);
}

// Besides the buttons this reaches two levels below the panel wall: of the parts of each screen,
// those tagged kUnitShikake are switched and the others keep their state.
void UIController::SetActiveAroundZoomBoard(bool active) {
  SetAllActive({m_MenuButtonGroupObj, m_MoveButtonGroupObj, m_ScreenShotCanvasObj}, active);
  for (const Ref<Object>& screen : m_PanelWallCanvasObj->Children()) {
    for (const Ref<Object>& part : screen->Children()) {
      if (part->Tag() == Tag::kUnitShikake) part->SetActive(active);
    }
  }
}

void UIController::DispHintUI() {
  m_GameUIObj->SetActive(false);
  SendToPanelWall("UnDispScreen");
}

void UIController::UnDispHintUI() {
  m_GameUIObj->SetActive(true);
  SendToPanelWall("DispScreen");
}

void UIController::DispLockImage(bool shown) { ShowLocked(*m_LockImageObj, shown); }

void UIController::DispCinemaLockImage(bool shown) { ShowLocked(*m_CinemaLockImageObj, shown); }

void UIController::StartCinema() {
  UnDispMenuButton();
  HidePlayControls();
  m_CinemaObj->SetActive(true);
  DispCinemaLockImage(false);
}

void UIController::StartCinemaDispLockImage() {
  StartCinemaDispLockImageObiNashi();
  m_CinemaObj->SetActive(true);
}

// Leaves m_CinemaObj as it is; StartCinemaDispLockImage is this method plus that object. The menu
// group stays active too, and only the menu inside it is hidden.
void UIController::StartCinemaDispLockImageObiNashi() {
  DispCinemaLockImage(true);
  SetAllActive({m_MenuObj, m_ScreenShotCanvasObj}, false);
  HidePlayControls();
}

void UIController::HidePlayControls() {
  HideMoveButtons();
  SendToInventory("SetActiveItemSlot", false);
}

// Serves all three ways of starting a cinema, since DispMenu switches on every part that any of
// them hides and switches off both m_CinemaObj and its padlock. Clearing onMoveLock lets
// MenuButton answer taps again.
void UIController::EndCinema() {
  DispMenu();
  SendToPanelWall("DispMoveButton");
  GameRecord::onMoveLock = false;
}

}  // namespace tarnwick
