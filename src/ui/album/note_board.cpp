/*
 * Runs the album board: it draws four thumbnails and one large view from what ScreenShotController
 * holds, and turns button messages into captures and deletions. The board keeps only the selected
 * slot number; whether a slot is filled is asked of the controller at each redraw. Captures and
 * deletions both start with BeginPress and end in FinishAction, which redraws and then calls
 * EndPress. Awake has to find the controller before Start asks it for the first empty slot.
 */
#include "ui/album/note_board.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "ui/layout.h"

namespace tarnwick {
namespace {

constexpr int kSlotCount = ScreenShotController::kSlotCount;
constexpr Color CONST_NOMAL_COLOR = kWhite;
constexpr Color CONST_SELECT_COLOR = Color::Bytes(108, 146, 255);

// Slots count from 0 but the objects' names from 1: slot 0 is "ThumbnailButton1", and its message
// is "OnThumbnailButton1".
std::string ButtonName(int slot) { return "ThumbnailButton" + std::to_string(slot + 1); }

}  // namespace

void NoteBoard::Describe(Description& d) {
  d.Message(METHOD(OnCaptureButton));
  d.Message(METHOD(OnDeleteButton));
  d.Message(METHOD(OnReturnButton));
  d.Message(METHOD(DispCaptureScreenShot));
  for (int slot = 0; slot < kSlotCount; ++slot) {
    d.Message("On" + ButtonName(slot), [this, slot] { ThumbnailButtonProc(slot); });
  }
}

void NoteBoard::Awake() {
  screenShotController = FindWithTag(Tag::kScreenShotController)->Get<ScreenShotController>();
  m_FlashImageObj = Find("FlashImage");
  m_FlashImageObj->SetActive(false);
}

void NoteBoard::Start() {
  int firstEmpty = 0;
  while (firstEmpty < kSlotCount && screenShotController->HoldsPicture(firstEmpty)) ++firstEmpty;
  // With slots 0 and 1 filled this selects 2. When all four are filled the loop ends at 4, and 4 %
  // 4 falls back to slot 0.
  m_SelectThumbnailNo = firstEmpty % kSlotCount;
  Refresh();
}

void NoteBoard::Refresh() {
  for (int slot = 0; slot < kSlotCount; ++slot) DispThumbnail(slot);
  Find("CaptureImage")->Get<Image>()->SetBitmap(screenShotController->GetLoadScreenShot(m_SelectThumbnailNo));
  // The flag decides the view, not the bitmap, so a slot whose file could not be decoded still
  // gets the picture view and its delete button.
  DispView(screenShotController->HoldsPicture(m_SelectThumbnailNo) ? View::Picture : View::Capture);
}

void NoteBoard::DispThumbnail(int slot) {
  Object& button = *Find(ButtonName(slot));
  const bool filled = screenShotController->HoldsPicture(slot);
  button.Find("CameraImage")->SetActive(!filled);
  button.Find("ThumbnailImage")->SetActive(filled);
  button.Find("ThumbnailImage")->Get<Image>()->SetBitmap(screenShotController->GetLoadScreenShot(slot));
  button.Find("FrameImage")
      ->Get<Image>()
      ->SetColor(slot == m_SelectThumbnailNo ? CONST_SELECT_COLOR : CONST_NOMAL_COLOR);
}

void NoteBoard::DispView(View view) {
  SetAllActive({Find("PhotoFrameImage"), Find("CaptureImage"), Find("DeleteButton")}, view == View::Picture);
  SetAllActive({Find("PhotoFrameWakuImage"), Find("CaptureButton")}, view == View::Capture);
  Find("ReturnButton")->SetActive(view != View::None);
}

void NoteBoard::DispCaptureScreenShot() {
  const Ref<Object> picture = Find("CaptureImage");
  RectTransform& rect = *picture->Get<RectTransform>();
  rect.anchorMin = rect.anchorMax = Vec2(0.5f);
  rect.size = {512, 472};
  Place(picture, 0, 81);
  picture->Get<Image>()->SetBitmap(screenShotController->GetCaptureScreenShot());
  picture->SetActive(true);
}

void NoteBoard::ThumbnailButtonProc(int slot) {
  // CoCapture reads the selected slot only after its wait, so a change of selection in between
  // would send the picture to another slot.
  if (m_OnButton) return;
  m_SelectThumbnailNo = slot;
  Refresh();
}

void NoteBoard::OnCaptureButton() {
  if (BeginPress()) StartSequence(CoCapture());
}

Sequence NoteBoard::CoCapture() {
  m_FlashImageObj->SetActive(true);
  PlayOwnSound();
  DispView(View::None);
  co_await Seconds(0.1f);
  // The flash has to be off before the capture, which takes the frame at its end.
  m_FlashImageObj->SetActive(false);
  // The capture finishes in a later frame, when the board may be gone, so the callback holds a Ref
  // and tests it.
  screenShotController->CaptureScreenShot(m_SelectThumbnailNo, [self = Ref<NoteBoard>(*this)](const auto&) {
    if (self) self->FinishAction();
  });
}

void NoteBoard::OnDeleteButton() {
  // A bare this is enough here, because DeleteFile calls back before it returns.
  if (BeginPress()) screenShotController->DeleteFile(m_SelectThumbnailNo, [this] { FinishAction(); });
}

void NoteBoard::FinishAction() {
  Refresh();
  EndPress();
}

void NoteBoard::OnReturnButton() {
  SendToUI("DispMenuButton");
  SendToPanelWall("DispMoveButton");
  SendToInventory("SetActiveItemSlot", true);
  GameRecord::onMoveLock = false;
  Self().Destroy();
}

}  // namespace tarnwick
