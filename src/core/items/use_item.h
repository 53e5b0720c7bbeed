#pragma once

// The areas on which a selected item is used. None of them pays heed to the input lock.

#include "core/game_component.h"
#include "core/options.h"

namespace tarnwick {

/// A spot on which an item is used up, put down or only applied.
class UseItemButton : public GameComponent {
 public:
  void Describe(Description& d) override;

 private:
  void OnUseItemButton();
  void SpendItem() const;

  int m_ItemNo = 0;
  bool m_OnPutItem = false;
  bool m_OnDeleteItem = true;
  bool m_OnSelectKaijo = false;  ///< An item that is not deleted is deselected.
  bool m_OnCinemaMode = false;
  EventOption m_DeleteCheckEvent, m_Event, m_SkipEvent;
  SoundOption m_UseItemSound;
  SoundOption m_LockSound{.message = "PlayLockKeySound"};
  TagMessage m_Send;
  GimmickMessage m_ShikakeObjSend;
  ScreenOption m_MoveScreen;
};

/// A place into which an item is set, once. The item is used up, or turns into another.
class SetItemButton : public GameComponent {
 public:
  void Describe(Description& d) override;

 private:
  void OnSetItemButton();
  void SpendItem() const;
  void MoveOn();

  int m_ItemNo = 0;
  int m_EventNo = 0;
  ItemOption m_ChangeItem;
  SoundOption m_Sound;
  TagMessage m_Send;
  ScreenOption m_MoveScreen;
  bool m_OnCinema = false;
};

/// A lock that a key opens.
class UseKeyButton : public GameComponent {
 public:
  void Describe(Description& d) override;

 private:
  void OnUseKeyButton();

  int m_ItemKeyNo = 0;
  int m_UnlockEventNo = 0;
  int m_UnlockScreenNo = 0;
  float m_MoveScreenDelayTime = 1.0f;
  bool m_OnSound = true;
  TagMessage m_Send;
  GimmickMessage m_ShikakeObjSend;
};

/// A character's speech bubble, which asks for an item until it is handed over.
class FukidashiController : public GameComponent {
 public:
  void Describe(Description& d) override;

 private:
  void Awake() override;

  Sequence CoDispFukidashi();
  void ShowMarks(int count);
  void OnItemButton();

  int m_WatasuItemNo = 0;
  int m_EventNo = 0;
  TagMessage m_Send;
  ScreenOption m_MoveScreen;
  Ref<Object> m_FukidashiObj;
};

}  // namespace tarnwick
