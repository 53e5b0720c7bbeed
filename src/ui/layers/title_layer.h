#pragma once

#include "core/game_component.h"

namespace tarnwick {

/// The title layer. It lays itself out for the screen's band whenever it is shown.
class TitleUIObj : public Component {
 public:
  void Describe(Description& d) override;

 private:
  void OnEnable() override;
  void SetTitleMunuButton();
};

/// Shows the start or the continue button, and with a saved game the switch between the two.
class TitleButtonObj : public GameComponent {
 public:
  void Describe(Description& d) override { d.Message(METHOD(OnMoveButton)); }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnMoveButton();
  void OfferStart(bool start);

  Ref<Object> m_StartButtonObj, m_LoadButtonObj, m_MoveButtonObj;
};

}  // namespace tarnwick
