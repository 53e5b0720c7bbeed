/*
 * Registers the UI's component classes with the registry that the caller passes in. It keeps no
 * state, and the headers above are needed because each class must be complete where it is named as
 * a template argument. The entries stand in alphabetical order, capitals before small letters,
 * which makes a gap or a duplicate easy to spot.
 */
#include "ui/components.h"

#include "engine/scene/component_registry.h"
#include "ui/album/note_board.h"
#include "ui/album/screen_shot_controller.h"
#include "ui/boards/language_board.h"
#include "ui/boards/menu_board.h"
#include "ui/boards/small_boards.h"
#include "ui/boards/sound_board.h"
#include "ui/consent/consent_controller.h"
#include "ui/consent/local_consent_service.h"
#include "ui/hints/hint_base.h"
#include "ui/hints/hint_board.h"
#include "ui/hints/hint_controller.h"
#include "ui/hints/hint_page.h"
#include "ui/hints/page_marks.h"
#include "ui/hints/relay_buttons.h"
#include "ui/how_to_play/demonstration_pages.h"
#include "ui/how_to_play/how_to_play_board.h"
#include "ui/how_to_play/how_to_play_page.h"
#include "ui/hub/lock_image_obj.h"
#include "ui/hub/ui_controller.h"
#include "ui/layers/canvas_settings.h"
#include "ui/layers/clear_layer.h"
#include "ui/layers/game_layer.h"
#include "ui/layers/title_buttons.h"
#include "ui/layers/title_layer.h"
#include "ui/links/link_buttons.h"
#include "ui/links/links.h"

namespace tarnwick {

void AddUiComponents(ComponentRegistry& classes) {
  classes.Add<AnswerBase>();
  classes.Add<AnswerBoard>();
  classes.Add<AnswerJPN>();
  classes.Add<ClearButtonObj>();
  classes.Add<ClearObj>();
  classes.Add<ClearUIObj>();
  classes.Add<ConsentController>();
  // This board is what LocalConsentService looks for on the form it instantiates, so a form
  // template needs this class.
  classes.Add<ConsentFormBoard>();
  classes.Add<DispMemoButton>();
  classes.Add<GDPRConsentFormButton>();
  classes.Add<GameScreenShotCanvas>();
  classes.Add<GameUIObj>();
  classes.Add<HintAnswerButton>();
  classes.Add<HintArrow>();
  classes.Add<HintBase>();
  classes.Add<HintBoard>();
  classes.Add<HintButton>();
  classes.Add<HintCloseButton>();
  classes.Add<HintController>();
  classes.Add<HintLeftButton>();
  classes.Add<HintPage>();
  classes.Add<HintPageAddObj>();
  classes.Add<HintPulse>();
  classes.Add<HintRightButton>();
  classes.Add<HintTapImage>();
  classes.Add<HowToPlayBoard>();
  classes.Add<HowToPlayButton>();
  classes.Add<HowToPlayPage1>();
  classes.Add<HowToPlayPage2>();
  classes.Add<HowToPlayPage3>();
  classes.Add<HowToPlayPage4>();
  classes.Add<HowToPlayPage5>();
  classes.Add<LanguageBoard>();
  classes.Add<LanguageButton>();
  classes.Add<LanguageSwitch>();
  classes.Add<Links>();
  classes.Add<LoadGameButton>();
  // ConsentController fetches the abstract ConsentService from its own object; this class is the
  // concrete one registered here, as the interface itself cannot be instantiated.
  classes.Add<LocalConsentService>();
  classes.Add<LockImageObj>();
  classes.Add<MenuBoard>();
  classes.Add<MenuButton>();
  classes.Add<MyAdsBannerButton>();
  classes.Add<MyAdsBannerButtonClear>();
  classes.Add<NewGameKakuninBoard>();
  classes.Add<NoteBoard>();
  classes.Add<OrvaneBannerButton>();
  classes.Add<OrvaneButton>();
  classes.Add<PrivacyPolicyButton>();
  classes.Add<QuorFloorImage>();
  classes.Add<SampleAnswerBase>();
  classes.Add<SampleAnswerDial>();
  classes.Add<SampleHintBase>();
  classes.Add<ScreenShotButton>();
  // NoteBoard and ScreenShotButton both reach this class through its tag rather than by a direct
  // link, so neither works without it in the scene.
  classes.Add<ScreenShotController>();
  classes.Add<SetCanvasScale>();
  classes.Add<SetThemeColor>();
  classes.Add<SoundBoard>();
  classes.Add<SpecialThanksBoard>();
  classes.Add<StartButton>();
  classes.Add<StoreVersionUpBoard>();
  // Both classes take everything from ReadingBoard and add nothing of their own. ReadingBoard
  // itself has no entry, only the classes derived from it.
  classes.Add<SwipeSetumeiBoard, ColorPartsSetumeiBoard>();
  classes.Add<TitleButtonObj>();
  classes.Add<TitleUIObj>();
  classes.Add<UIController>();
}

}  // namespace tarnwick
