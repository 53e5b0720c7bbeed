/*
 * Switches between the title, game and clear layers and prepares the room, camera and panel wall
 * around each switch. Messages bound in DescribeLayers lead to methods that work on the objects
 * Awake has looked up, and ShowOnlyLayer leaves at most one layer active. The end of a game runs
 * as a sequence: a white flash comes up, the clear layer replaces the game layer, and the flash
 * fades away again.
 */
#include "ui/hub/ui_controller.h"

#include "core/screens/panel_wall.h"
#include "core/screens/set_camera_pos.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/time/tweens.h"
#include "ui/layout.h"

namespace tarnwick {
namespace {

constexpr int kGameClearedEvent = 0;
constexpr float kCongratsSize = 800;

float CongratsY() {
  if (IsWideLayout()) return 30;
  return GameRecord::onAspect919 ? 36 : 39;
}

}  // namespace

void UIController::Describe(Description& d) {
  DescribeLayers(d);
  DescribeGameLayer(d);
  DescribeCinema(d);
  DescribeBoards(d);
}

void UIController::DescribeLayers(Description& d) {
  d.Message(METHOD(DispTitle));
  d.Message(METHOD(DispTitleFromMenu));
  d.Message(METHOD(InitTitle));
  d.Message(METHOD(DispTitleUI));
  d.Message(METHOD(DispGameUI));
  // New and loaded games take the same path from here, so whatever sets them apart must be settled
  // before the message is sent. StartButton, for example, wipes the old record first.
  d.Message("StartNewGame", [this] { DispGameUI(); });
  d.Message("StartLoadGame", [this] { DispGameUI(); });
  d.Message("UnDispGamePlay", [this] { m_GameUIObj->SetActive(false); });
  d.Message(METHOD(DispGameClear));
  d.Message("FadeOutFlashImage", [this] { StartSequence(CoFadeOutFlashImage()); });
  d.Message(METHOD(SetCameraPos));
  d.Message("SetTitleCameraPos", [this] { SetCameraPos(Const::CameraPos::TITLE); });
}

// Each layer is looked up before its parts, because the part lookups start from the layer. The
// padlock and the hint button go one step deeper and need m_MenuObj first.
void UIController::Awake() {
  m_TitleUIObj = FindInUI("TitleUIObj");
  m_TitleUIStaticCanvasObj = m_TitleUIObj->Find("TitleUIStaticCanvas");
  m_TitleButtonObj = m_TitleUIObj->Find("TitleUIDynamicCanvas/TitleButtonObj");
  m_TitleMenuButtonObj = m_TitleUIObj->Find("TitleUIDynamicCanvas/TitleMenuButtonObj");

  m_GameUIObj = FindInUI("GameUIObj");
  m_MoveButtonGroupObj = m_GameUIObj->Find("GameUIMoveButtonCanvas");
  m_MenuButtonGroupObj = m_GameUIObj->Find("GameUICanvas");
  m_MenuObj = m_MenuButtonGroupObj->Find("MenuObj");
  m_LockImageObj = m_MenuObj->Find("LockImageObj");
  m_HintButtonObj = m_MenuObj->Find("HintButton");
  m_ScreenShotCanvasObj = m_GameUIObj->Find("GameScreenShotCanvas");
  m_CinemaLockImageObj = m_GameUIObj->Find("GameUILockImageCanvas/CinemaLockImageObj");
  m_CinemaObj = m_GameUIObj->Find("GameUICinemaCanvas");

  m_ClearUIObj = FindInUI("ClearUIObj");
  canvasParent = FindInUI("PanelCanvas");
  itemCanvasParent = FindInUI("ItemCanvas");
  m_PanelWallCanvasObj = FindWithTag(Tag::kPanelWall)->Find("PanelWallCanvas");
}

void UIController::ShowOnlyLayer(const Ref<Object>& layer) {
  // A null layer matches none of the three, which is how InitTitle hides them all.
  for (const Ref<Object>& each : {m_TitleUIObj, m_GameUIObj, m_ClearUIObj}) each->SetActive(each == layer);
}

void UIController::SetCameraPos(int row) { PlaceCameraAtRow(GetWorld(), row); }

void UIController::DispTitle() {
  InitTitle();
  DispTitleUI();
}

void UIController::DispTitleFromMenu() {
  InitTitle();
  SendToAll(Tag::kGameController, "StopMusic");
  DispTitleUI();
}

// Leaves no layer active, so DispTitleUI has to follow before the title can be seen, as it does in
// DispTitle and DispTitleFromMenu.
void UIController::InitTitle() {
  SetCameraPos(Const::CameraPos::TITLE);
  GameRecord::nowScreenNo = 0;
  SendToPanelWall("ClearScreen");
  ShowOnlyLayer(nullptr);
  SendTo(Tag::kGameController, "UnDispKurayami");
}

// While the player reads the title, the view where the game goes on is got ready.
void UIController::DispTitleUI() {
  SendTo(Tag::kRoomController, "InitRoom");
  ShowOnlyLayer(m_TitleUIObj);
  SetAllActive({m_TitleUIStaticCanvasObj, m_TitleButtonObj, m_TitleMenuButtonObj}, true);
  // Comes after the title layer is shown, because DispStoreVersionUpBoard does nothing while that
  // layer is inactive.
  CheckStoreVersion();
  ForeseeScreen(GetWorld(), FirstScreen());
}

void UIController::DispGameUI() {
  SendTo(Tag::kApplicationController, "NoSaveGameDataInit");
  SendTo(Tag::kRoomController, "InitRoom");
  ShowOnlyLayer(m_GameUIObj);
  // The parts keep the state they had when the layer was last used. A cinema may have hidden the
  // menu or left its own objects on, so both are reset before GameStart is sent.
  DispMenuButton();
  SetAllActive({m_LockImageObj, m_CinemaLockImageObj, m_CinemaObj}, false);
  SendToInventory("InitItemProc");
  SendTo(Tag::kGameController, "GameStart");
}

void UIController::DispGameClear() {
  SaveEvent(kGameClearedEvent);
  // Only the title is switched off here; the game layer stays until DispClearUI replaces it about
  // three seconds later.
  m_TitleUIObj->SetActive(false);
  SendTo(Tag::kGameController, "MoveGameClear");
  StartSequence(CoGameClear());
}

Sequence UIController::CoGameClear() {
  co_await Seconds(0.5f);
  flashImageObj = FindInUI("FadeUICanvas/EscapeFlashImage");
  SetAllActive({flashImageObj->Parent(), flashImageObj}, true);
  // Starts from transparent white, so only the alpha changes on the way up, and a colour left by
  // an earlier run plays no part.
  flashImageObj->Get<Image>()->SetColor(kWhite.WithAlpha(0));
  co_await ColorTo(*flashImageObj->Get<Image>(), kWhite, 2.5f);
  // The flash has reached full white here, and it holds for another second after the swap, so the
  // layers and the camera change while it is at its strongest.
  SendToPanelWall("ClearScreen");
  DispClearUI();
  co_await CoFadeOutFlashImage();
}

void UIController::DispClearUI() {
  ShowOnlyLayer(m_ClearUIObj);
  m_ClearUIObj->Send("SetInitClearScreen");
  const Ref<Object> congrats = m_ClearUIObj->Find("ClearUICanvas/CongratsImage");
  Place(congrats, 0, CongratsY());
  congrats->Get<RectTransform>()->size = Vec2(kCongratsSize);
  SetCameraPos(Const::CameraPos::CLEAR);
  SendTo(Tag::kRoomController, "SetClearObject");
}

// Needs flashImageObj, which CoGameClear sets. From DispGameClear to the end of this fade the
// waits add up to 0.5 + 2.5 + 1.0 + 1.5 = 5.5 seconds.
Sequence UIController::CoFadeOutFlashImage() {
  co_await Seconds(1.0f);
  co_await ColorTo(*flashImageObj->Get<Image>(), kWhite.WithAlpha(0), 1.5f);
  SetAllActive({flashImageObj, flashImageObj->Parent()}, false);
  Gimmick("ShikakeDaiza")->Send("FlyNezumiKunForClearScreen");
}

}  // namespace tarnwick
