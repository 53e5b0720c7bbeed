#pragma once

#include "core/game_component.h"
#include "core/options.h"

namespace tarnwick {

/// An area over something that the player can take.
class GetItemButton : public GameComponent {
 public:
  void Describe(Description& d) override;

 private:
  void Awake() override;

  void DescribeConditions(Description& d);
  void SetTakesTaps(bool takesTaps) const;
  void OnGetItemButton();
  bool Refuses() const;

  int m_ItemNo = 0;
  EventOption m_Event, m_EndEvent, m_NotGetEvent, m_DisableEvent, m_EnableEvent;
  ItemOption m_UseItem;  ///< The tool that it takes.
  bool m_OnDeleteUseItem = false;
  bool m_OnDelayEnable = false;
  float m_OnDelayEnableTime = 0;
  TagMessage m_Send;
  GimmickMessage m_ShikakeObjSend;
  ScreenOption m_MoveScreen;
};

/// Shows each item's object in the room until the item has been taken.
class GetItemController : public Component {
 public:
  void Describe(Description& d) override;

 private:
  void InitGetItemController();
  void UnDispGetItem(int itemNo);

  std::vector<Ref<Object>> m_GetItemObj;  ///< By item number.
};

/// Hides the picture of an item that has been taken.
class AutoDispItemImage : public Component {
 public:
  void Describe(Description& d) override { d.Setting(FIELD(m_ItemNo)); }

 private:
  void Start() override;

  int m_ItemNo = 0;
};

}  // namespace tarnwick
