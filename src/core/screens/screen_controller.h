#pragma once

#include "core/game_component.h"
#include "core/screens/move_button_info.h"
#include "core/screens/set_camera_pos.h"
#include "engine/time/tween.h"

namespace tarnwick {

/// One numbered screen: its neighbours, how the camera gets there, and what it sends on starting, on the
/// camera's arrival and on being left.
class ScreenController : public GameComponent {
 public:
  void Describe(Description& d) override;

  const MoveButtonInfo2& Ways() const { return m_Ways; }

 protected:
  void Start() override;
  virtual void SetCameraPos();
  virtual void MoveStartProc() {}
  /// Wakes the screen's puzzle units.
  virtual void MoveEndProc();

 private:
  void Awake() override;
  void OnDestroy() override;

  void DescribeWays(Description& d);
  void DescribeStart(Description& d);
  void DescribeMoveEnd(Description& d);
  void ResolveMoveEndReceiver();

  void SetUpInterface() const;
  Sequence CoSetCameraPos();
  bool Glides() const;
  /// Also tells the camera where it heads, so that the view there is got ready on the way.
  void Glide();
  /// The glide has ended, or will not.
  void StopHeading() const;
  void MoveEndKyotsuProc();
  std::optional<int> ReplacingScreen() const;
  void SendMoveEndMessages();

  MoveButtonInfo2 m_Ways;
  EventOption m_UnDispBackButton;
  bool m_OnUnLockMoveScreen = false;

  EventOption m_SaveEvent, m_SaveEvent2;
  bool m_OnCinema = false;
  bool m_OnCinemaLockImage = false;
  bool m_OnUnDispHintButton = false;
  bool m_OnUnDispMenuButton = false;
  TagMessage m_MoveStartSend;
  GimmickMessage m_ShikakeObjSend;

  bool m_OnMoveCamera = false;
  float m_MoveCameraTime = 0.8f;
  float m_MoveCameraDelay = 0;
  std::vector<int> m_IgnoreMoveCameraScreen;

  ScreenOption m_MoveEndChangeScreen;
  EventListOption m_SwitchEvents, m_SwitchBeforeEvents;
  int m_OnSwitchScreenNo = 0;
  int m_OnSwitchBeforeEventScreenNo = 0;
  bool m_OnMoveEndSendRC = false;
  TagMessage m_MoveEndSend, m_MoveEndSend2, m_MoveEndSend3;
  GimmickMessage m_MoveEndShikakeObjSend;

  TagMessage m_DestroySend;
  GimmickMessage m_DestroyShikakeObjSend;

  Ref<Object> m_MainCameraObj;
  ScreenCameraInfo m_CameraInfo;
  Tween m_MySequence;  ///< The glide.
};

}  // namespace tarnwick
