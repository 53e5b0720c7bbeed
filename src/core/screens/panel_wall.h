#pragma once

#include <map>

#include "core/game_component.h"
#include "core/screens/move_button_info.h"

namespace tarnwick {

/// The template of a numbered screen.
Template ScreenTemplate(int screenNo);

/// Where a new game starts: the opening's first screen.
inline constexpr int kIntroScreen = 220;
/// Where a game starts, as far as the record has got.
int FirstScreen();

/// Shows the screens, one at a time, and works the three move buttons.
class PanelWall : public GameComponent {
 public:
  void Describe(Description& d) override;

 private:
  void Awake() override;

  /// Does not ask for the input lock; only taps do.
  void ScreenButtonProc(int screenNo);
  void ClearScreen() { m_PanelWallCanvas->DestroyChildren(); }
  void SetActiveScreen(bool active);
  void GameStartInitProc();

  void SetMoveButton(const MoveButtonInfo2& info);
  void DispMoveButton();
  void UnDispMoveButton();
  void OnSideButton(int screenNo);
  void OnBackButton();
  int TakeBackTarget();

  Ref<Object> m_PanelWallCanvas;
  Ref<Object> m_MoveButtonCanvas;
  Ref<Object> m_LeftButton, m_RightButton, m_BackButton;
  MoveButtonInfo2 m_Targets;
  std::map<int, int> backScreenTable;  ///< From a screen to the one that it was entered from.
};

}  // namespace tarnwick
