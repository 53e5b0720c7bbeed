#pragma once

#include "core/game_component.h"
#include "core/items/item_info.h"

namespace tarnwick {

/// The hub of the interface, driven by messages. It switches the title, game and clear layers, shows and
/// hides the parts of the game layer, and creates the boards; each of the three has a source file of its own.
class UIController : public GameComponent {
 public:
  void Describe(Description& d) override;

 private:
  void Awake() override;

  // The three layers.

  void DescribeLayers(Description& d);
  void ShowOnlyLayer(const Ref<Object>& layer);
  void DispTitle();
  void DispTitleFromMenu();
  void InitTitle();
  void DispTitleUI();
  void DispGameUI();
  void DispGameClear();
  Sequence CoGameClear();
  void DispClearUI();
  Sequence CoFadeOutFlashImage();
  void SetCameraPos(int row);

  // The parts of the game layer.

  void DescribeGameLayer(Description& d);
  void DescribeCinema(Description& d);
  void DispMenuButton();
  void UnDispMenuButton();
  void DispMenu();
  void SetActiveAroundZoomBoard(bool active);
  void DispHintUI();
  void UnDispHintUI();
  void DispLockImage(bool shown);
  void DispCinemaLockImage(bool shown);
  void StartCinema();
  void StartCinemaDispLockImage();
  void StartCinemaDispLockImageObiNashi();
  void HidePlayControls();
  void EndCinema();

  // The boards.

  void DescribeBoards(Description& d);
  Ref<Object> CreateBoard(const Template& board);
  void DispHintBoard();
  void DispAnswerBoard();
  void DispZoomItemBoard(const ZoomItemInfo& info);
  void CheckDeleteZoomBoard();
  void DispDebugUI();
  void CheckStoreVersion();
  void ReadStoreVersion(const std::string& text);
  void DispStoreVersionUpBoard();

  Template m_MenuBoardTemplate, m_HowToPlayBoardTemplate, m_LanguageBoardTemplate, m_SoundBoardTemplate;
  Template m_SpecialThanksBoardTemplate, m_NewGameKakuninBoardTemplate, m_SwipeSetumeiBoardTemplate;
  Template m_HintBoardTemplate, m_AnswerBoardTemplate, m_StoreVersionUpBoardTemplate;
  Template m_ZoomItemCameraBoardTemplate, m_ZoomItemBookBoardTemplate, m_ColorPartsSetumeiBoardTemplate;
  Template m_DebugUITemplate, m_TestSkipBoardTemplate;

  Ref<Object> m_TitleUIObj, m_GameUIObj, m_ClearUIObj;
  Ref<Object> m_TitleUIStaticCanvasObj, m_TitleButtonObj, m_TitleMenuButtonObj;
  Ref<Object> m_MoveButtonGroupObj, m_MenuButtonGroupObj, m_MenuObj, m_HintButtonObj, m_ScreenShotCanvasObj;
  Ref<Object> m_LockImageObj, m_CinemaLockImageObj, m_CinemaObj;
  Ref<Object> m_PanelWallCanvasObj, canvasParent, itemCanvasParent, flashImageObj;

  bool m_OnGetStoreVersionNo = false;
  int m_StoreVersionNo = 0;
  Ref<Object> m_StoreVersionUpBoardObj;
};

}  // namespace tarnwick
