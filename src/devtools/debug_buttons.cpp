#include "devtools/debug_buttons.h"

namespace tarnwick {

void DebugSaveButton::OnSaveButton() {
  PlaySound("PlaySystemButtonTapSound");
  GameRecord::StoreSnapshot();
}

void DebugLoadButton::Describe(Description& d) {
  d.Setting(FIELD(m_MenuBoardObj));
  d.Message(METHOD(OnLoadButton));
}

void DebugLoadButton::OnLoadButton() {
  PlaySound("PlaySystemButtonTapSound");
  GameRecord::LoadSnapshot();
  SendTo(Tag::kApplicationController, "NoSaveGameDataInit");
  SendToUI("DispTitle");
  m_MenuBoardObj->Send("DestroyBoard");
}

void DispButtonAreaButton::OnDispButtonAreaButton() {
  GameRecord::m_OnDispButtonArea = !GameRecord::m_OnDispButtonArea;
  SendToAll(Tag::kScreenButton, "SetDispButtonArea");
}

}  // namespace tarnwick
