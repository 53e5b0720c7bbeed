#pragma once

#include <array>

#include "core/game_component.h"
#include "core/options.h"

namespace tarnwick {

/// An unseen area that leads to another screen. Whether it takes taps is settled once for each visit.
class ScreenButton : public GameComponent {
 public:
  void Describe(Description& d) override;

 private:
  void Awake() override;

  void DescribeTargets(Description& d);
  void DescribeConditions(Description& d);
  void SetDispButtonArea();
  bool TakesTaps() const;
  void OnScreenButton();
  bool Refuses() const;
  int TargetScreen() const;

  int m_ScreenNo = 0;
  std::array<EventScreenOption, 3> m_ChangeScreen;  ///< The last that applies wins.
  ItemOption m_ChangeScreenItem;
  int m_UseItemScreenNo = 0;

  EventListOption m_NoMoveEvents, m_EndEvents, m_EnableEvents, m_DisableEvents;
  ItemOption m_UseItem;
  EventOption m_EnableMultiEventFrom;
  int m_EnableMultiEventToNo = 0;

  TagMessage m_Send;
  GimmickMessage m_ShikakeObjSend;
};

}  // namespace tarnwick
