#pragma once

#include "core/options.h"
#include "core/pressable.h"

namespace tarnwick {

/// An area that sends a message to a tagged object or to a gimmick. It pays no heed to the input lock.
class SendMessageButton : public Pressable {
 public:
  void Describe(Description& d) override;

 private:
  void OnSendMessageButton();
  void SendMessage() const;
  std::string ReceiverTag() const { return m_OnRoomController ? Tag::kRoomController : m_SendTag; }

  bool m_OnRoomController = false;
  std::string m_SendTag;
  std::string m_SendMessage;
  GimmickMessage m_ShikakeObjSend;
  float m_IntervalTime = 0;
  bool m_OnOneSend = false;
  EventOption m_NoSendEvent, m_SendTriggerEvent, m_UpdateEvent;
  EventScreenOption m_MoveScreen;
};

/// An area that leads back. It pays no heed to the input lock.
class BackButton : public GameComponent {
 public:
  void Describe(Description& d) override;

 private:
  void OnBackButton();

  int m_ScreenNo = 0;
  EventScreenOption m_EventScreen;
};

/// Makes the picture of a gimmick's button sink while it is held.
class ShikakeButton : public Component {
 public:
  void Describe(Description& d) override;

 private:
  void OnPointerDown() { m_Obj->SetLocalPosition({2, -2, 0}); }
  void OnPointerUp() { m_Obj->SetLocalPosition(Vec3(0)); }

  Ref<Object> m_Obj;
};

}  // namespace tarnwick
