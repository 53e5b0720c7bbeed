/*
 * Runs one screen from its start until it is left. Start sets up the interface, sends the start
 * messages, saves events and hands the ways out to the panel wall, then leaves the camera to a
 * sequence that runs one frame later. SetCameraPos either cuts or glides there, and both paths end
 * in MoveEndKyotsuProc, which may lift the input lock and then either goes to a replacing screen
 * or shows the buttons and sends the arrival messages. GameRecord carries the screen numbers and
 * the lock from one screen to the next. OnDestroy ends a running glide and sends the leaving
 * messages.
 */
#include "core/screens/screen_controller.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/time/tweens.h"

namespace tarnwick {

void ScreenController::Describe(Description& d) {
  DescribeWays(d);
  DescribeStart(d);
  d.Setting(FIELD(m_OnMoveCamera));
  d.Setting(FIELD(m_MoveCameraTime));
  d.Setting(FIELD(m_MoveCameraDelay));
  d.Setting(FIELD(m_IgnoreMoveCameraScreen));
  DescribeMoveEnd(d);
  m_DestroySend.Describe(d, "m_OnDestroySendMessageObj", "m_OnDestroySendTag", "m_OnDestroySendMessage");
  m_DestroyShikakeObjSend.Describe(d, "m_OnDestroyShikakeObjSendMessage", "m_DestroyShikakeObjName",
                                   "m_DestroyShikakeObjSendMessage");
}

void ScreenController::DescribeWays(Description& d) {
  d.Setting("m_LeftScreenNo", m_Ways.leftNo);
  d.Setting("m_RightScreenNo", m_Ways.rightNo);
  d.Setting("m_BackScreenNo", m_Ways.backNo);
  for (int screenNo : {m_Ways.leftNo, m_Ways.rightNo, m_Ways.backNo}) MentionScreen(d, screenNo);
  d.Setting("m_OnBeforeBack", m_Ways.onBeforeBack);
  m_Ways.eventBack.Describe(d, "m_OnEventBack", "m_EventNo", "m_EventBackScreenNo");
  m_Ways.backSend.Describe(d, "m_OnBackSendMessage", "m_BackSendTag", "m_BackSendMessage");
  m_Ways.backSendShikake.Describe(d, "m_OnBackSendShikakeMessage", "m_BackSendShikake",
                                  "m_BackSendShikakeMessage");
  m_UnDispBackButton.Describe(d, "m_OnUnDispBackButton", "m_UnDispBackButtonEventNo");
  d.Setting(FIELD(m_OnUnLockMoveScreen));
}

void ScreenController::DescribeStart(Description& d) {
  m_SaveEvent.Describe(d, "m_OnSaveEvent", "m_SaveEventNo");
  m_SaveEvent2.Describe(d, "m_OnSaveEvent2", "m_SaveEventNo2");
  d.Setting(FIELD(m_OnCinema));
  d.Setting(FIELD(m_OnCinemaLockImage));
  d.Setting(FIELD(m_OnUnDispHintButton));
  d.Setting(FIELD(m_OnUnDispMenuButton));
  m_MoveStartSend.Describe(d, "m_OnMoveStartSendMessageObj", "m_OnMoveStartSendTag",
                           "m_OnMoveStartSendMessage");
  m_ShikakeObjSend.DescribeDelayed(d);
}

void ScreenController::DescribeMoveEnd(Description& d) {
  m_MoveEndChangeScreen.Describe(d, "m_OnMoveEndChangeScreen", "m_OnMoveEndChangeScreenNo",
                                 "m_OnMoveEndChangeDelay");
  m_SwitchEvents.Describe(d, "m_OnSwitchScreen", "m_OnSwitchEventNo");
  m_SwitchBeforeEvents.Describe(d, "m_OnSwitchScreenBeforeEvent", "m_OnSwitchBeforeEventNo");
  d.Setting(FIELD(m_OnSwitchScreenNo));
  d.Setting(FIELD(m_OnSwitchBeforeEventScreenNo));
  for (int screenNo : {m_OnSwitchScreenNo, m_OnSwitchBeforeEventScreenNo}) MentionScreen(d, screenNo);
  d.Setting(FIELD(m_OnMoveEndSendRC));
  // Stands after the flag and before the message it changes, so that m_MoveEndSend is described
  // with the receiver that m_OnMoveEndSendRC selects.
  ResolveMoveEndReceiver();
  m_MoveEndSend.Describe(d, "m_OnMoveEndSendMessageObj", "m_OnMoveEndSendTag", "m_OnMoveEndSendMessage",
                         "m_OnMoveEndSendDelay");
  m_MoveEndSend2.Describe(d, "m_OnMoveEndSendMessageObj2", "m_OnMoveEndSendTag2", "m_OnMoveEndSendMessage2");
  m_MoveEndSend3.Describe(d, "m_OnMoveEndSendMessageObj3", "m_OnMoveEndSendTag3", "m_OnMoveEndSendMessage3");
  m_MoveEndShikakeObjSend.Describe(d, "m_OnMoveEndShikakeObjSendMessage", "m_MoveEndShikakeObjName",
                                   "m_MoveEndShikakeObjSendMessage", "m_OnMoveEndShikakeObjSendMessageDelay");
}

void ScreenController::Awake() {
  m_MainCameraObj = FindWithTag(Tag::kMainCamera);
  ResolveMoveEndReceiver();
}

// With the flag on, the room controller replaces whatever receiver was set; with it off, the
// receiver stays as it was. Running it twice changes nothing more, so both Describe and Awake may
// call it.
void ScreenController::ResolveMoveEndReceiver() {
  if (m_OnMoveEndSendRC) m_MoveEndSend.receiver = Tag::kRoomController;
}

void ScreenController::Start() {
  SetUpInterface();
  m_MoveStartSend.Send(*this);
  m_ShikakeObjSend.SendAfterDelay(*this);
  MoveStartProc();
  m_SaveEvent.Save();
  m_SaveEvent2.Save();
  // Comes after the two saves, so an event saved just above already counts. It must precede
  // "SetMoveButton", which hands m_Ways over, and it also weighs on the unlocking in
  // MoveEndKyotsuProc, where a hidden way back is no longer a way out.
  if (m_UnDispBackButton.IsSet()) m_Ways.backNo = 0;
  SendToPanelWall("SetMoveButton", m_Ways);
  StartSequence(CoSetCameraPos());
}

void ScreenController::SetUpInterface() const {
  HideMoveButtons();
  SendToUI(m_OnUnDispHintButton ? "UnDispHintButton" : "DispHintButton");
  // Returns here in cinema mode, so "DispMenu" is not sent whatever m_OnUnDispMenuButton says.
  // With m_OnCinema on and m_OnCinemaLockImage off, the messages are the hint one and then
  // "StartCinema".
  if (m_OnCinema) return SendToUI(m_OnCinemaLockImage ? "StartCinemaDispLockImage" : "StartCinema");
  if (!m_OnUnDispMenuButton) SendToUI("DispMenu");
}

Sequence ScreenController::CoSetCameraPos() {
  co_await NextFrame();
  SetCameraPos();
}

void ScreenController::SetCameraPos() {
  // The namespace is spelled out because the method of the same name hides the class in here. The
  // pose is kept in a field, so a delayed Glide still heads for the screen that was current now.
  m_CameraInfo = tarnwick::SetCameraPos(GetWorld()).ScreenPos(GameRecord::nowScreenNo);
  if (Glides()) {
    // Locked before the delay starts, so that input is held back during the wait as well as during
    // the glide. MoveEndKyotsuProc is what may release it.
    GameRecord::onMoveLock = true;
    After(m_MoveCameraDelay, [this] { Glide(); });
  } else {
    m_CameraInfo.ApplyTo(*m_MainCameraObj->Get<Camera>());
    MoveEndKyotsuProc();
  }
}

// The list names the screens one comes from, not the ones one goes to. With
// m_IgnoreMoveCameraScreen holding 3 and 7, arriving from 7 counts 1 and the camera cuts, while
// arriving from 4 counts 0 and it glides.
bool ScreenController::Glides() const {
  return m_OnMoveCamera && std::ranges::count(m_IgnoreMoveCameraScreen, GameRecord::beforeScreenNo) == 0;
}

void ScreenController::Glide() {
  Camera& camera = *m_MainCameraObj->Get<Camera>();
  // The near plane jumps to its final value at once, while position, rotation and field of view
  // change over m_MoveCameraTime.
  camera.nearClip = m_CameraInfo.nearClipPlane;
  camera.heading = m_CameraInfo.AsHeading(camera);
  // Kept in a field so that OnDestroy can stop the glide if the screen is left halfway.
  m_MySequence =
      TweenGroup(*m_MainCameraObj)
          .Append(MoveTo(*m_MainCameraObj, m_CameraInfo.cameraPos, m_MoveCameraTime).Ease(Ease::Linear))
          .Join(TurnTo(*m_MainCameraObj, m_CameraInfo.cameraRotate, m_MoveCameraTime).Ease(Ease::Linear))
          .Join(ValueTo(camera, camera.fieldOfView, m_CameraInfo.FieldOfView(), m_MoveCameraTime))
          .OnComplete(*this, [this] {
            // Cleared before the arrival steps, so that a heading set by anything they start is
            // not wiped afterwards.
            StopHeading();
            MoveEndKyotsuProc();
          });
}

// Accepts a missing camera object or component, because OnDestroy calls it too and the camera may
// already be gone by then.
void ScreenController::StopHeading() const {
  if (const Ref<Camera> camera = m_MainCameraObj ? m_MainCameraObj->TryGet<Camera>() : nullptr)
    camera->heading.reset();
}

void ScreenController::MoveEndKyotsuProc() {
  // A screen that was left earlier in this frame must not unlock or steer its successor.
  if (Self().IsDestroyed()) return;
  // Does not end the method: the unlocking and the steps below still run when this change of
  // screen is asked for.
  m_MoveEndChangeScreen.GoAfterAnyDelay(*this);
  // A screen without any way out keeps the lock as it is, unless m_OnUnLockMoveScreen is on. If
  // backNo was the sole way and Start set it to 0, a glide therefore ends with input still locked.
  if (m_Ways.leftNo != 0 || m_Ways.rightNo != 0 || m_Ways.backNo != 0 || m_OnUnLockMoveScreen)
    GameRecord::onMoveLock = false;
  // A replaced screen shows no move buttons and sends no arrival messages, but the lock may
  // already have been lifted above.
  if (const std::optional<int> screenNo = ReplacingScreen()) return GoToScreen(*screenNo);
  SendToPanelWall("DispMoveButton");
  SendMoveEndMessages();
  MoveEndProc();
}

// The first match wins, so m_OnSwitchScreenNo is taken when both conditions hold. If
// m_SwitchEvents lists 10 and 11 and just 10 is set, the first test fails and the second decides.
std::optional<int> ScreenController::ReplacingScreen() const {
  if (m_SwitchEvents.AreAllSet()) return m_OnSwitchScreenNo;
  if (m_SwitchBeforeEvents.IsNoneSet()) return m_OnSwitchBeforeEventScreenNo;
  return std::nullopt;
}

void ScreenController::SendMoveEndMessages() {
  // Without a delay this message goes out ahead of the next two; with one, it is left for later
  // and they do not wait for it.
  m_MoveEndSend.delay > 0 ? m_MoveEndSend.SendAfterDelay(*this) : m_MoveEndSend.Send(*this);
  m_MoveEndSend2.Send(*this);
  m_MoveEndSend3.Send(*this);
  m_MoveEndShikakeObjSend.SendAfterDelay(*this);
}

// Looks at direct children only. An override has to call this version if the units on its screen
// are still to get "MoveEnd".
void ScreenController::MoveEndProc() {
  for (const Ref<Object>& child : Self().Children()) {
    if (child->Tag() == Tag::kUnitShikake) child->SendOptional("MoveEnd");
  }
}

void ScreenController::OnDestroy() {
  // Asked before Kill, since a killed glide no longer plays. Without a running glide the heading
  // is left alone, as it may have been set by ForeseeScreen for the screen that comes next.
  if (m_MySequence.IsPlaying()) StopHeading();
  m_MySequence.Kill();
  m_DestroySend.Send(*this);
  m_DestroyShikakeObjSend.Send(*this);
}

}  // namespace tarnwick
