#pragma once

#include "core/game_component.h"
#include "core/options.h"
#include "ui/hints/mechanism_flags.h"

namespace tarnwick {

/// One page of a page set. Each time it shows, it sends its messages and snaps drawers and doors open or
/// shut.
class HintPage : public GameComponent {
 public:
  void Describe(Description& d) override;

 private:
  void SetHintPage();

  std::array<TagMessage, 2> m_TagMessages;
  std::array<RoomMessage, 2> m_PathMessages;
  bool m_OnDispItemBG = false;
  MechanismFlags m_OnOpen, m_OnClose;
};

// Marks without behaviour, which page sets may carry.
class HintPageAddObj : public Component {};
class SampleHintBase : public Component {};
class SampleAnswerBase : public Component {};
class SampleAnswerDial : public Component {};

}  // namespace tarnwick
