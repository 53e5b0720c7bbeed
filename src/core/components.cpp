/*
 * Registers the core's component classes, so that content can name them. GameComponents calls it
 * on a registry that already holds the engine's classes. A new component needs its header included
 * above and an Add in the list below.
 */
#include "core/components.h"

#include "core/items/get_item.h"
#include "core/items/item_bar.h"
#include "core/items/item_cell.h"
#include "core/items/item_controller.h"
#include "core/items/use_item.h"
#include "core/loading/aspect_camera.h"
#include "core/loading/scene_loading.h"
#include "core/mechanisms/groups.h"
#include "core/mechanisms/opening.h"
#include "core/mechanisms/turning.h"
#include "core/play/gameplay_controller.h"
#include "core/screens/panel_wall.h"
#include "core/screens/pos_data.h"
#include "core/screens/screen_controller.h"
#include "core/sound/audio_mixer_controller.h"
#include "core/sound/sound_objects.h"
#include "core/state/application_controller.h"
#include "core/taps/debug_color_for_button.h"
#include "core/taps/screen_button.h"
#include "core/taps/tap_buttons.h"
#include "core/zoom/zoom_board.h"
#include "core/zoom/zoom_item_book_board.h"
#include "core/zoom/zoom_item_camera_board.h"
#include "engine/scene/component_registry.h"

namespace tarnwick {

// Adds to the caller's registry and keeps nothing itself. The list is sorted by class name, which
// makes a missing or doubled entry easy to spot.
void AddCoreComponents(ComponentRegistry& classes) {
  classes.Add<AnimeItemKey>();
  classes.Add<ApplicationController>();
  classes.Add<AspectCamera>();
  classes.Add<AudioMixerController>();
  classes.Add<AudioSourcePlayController>();
  classes.Add<AutoDestroyPlaySoundObject>();
  classes.Add<AutoDispItemImage>();
  classes.Add<BackButton>();
  classes.Add<DontDestroyObject>();
  classes.Add<FukidashiController>();
  classes.Add<GameplayController>();
  // This button and the controller on the next line meet only through a tag and the message name
  // "UnDispGetItem". The compiler would therefore not notice if one of them were dropped from the
  // list.
  classes.Add<GetItemButton>();
  classes.Add<GetItemController>();
  classes.Add<HikidashiController>();
  classes.Add<HirakiController>();
  classes.Add<ItemCell>();
  classes.Add<ItemController>();
  classes.Add<ItemImage>();
  classes.Add<ItemScrollArrow>();
  classes.Add<KaitenController>();
  classes.Add<LastDoor>();
  classes.Add<MusicButton>();
  classes.Add<NowLoading>();
  classes.Add<PanelWall>();
  classes.Add<PosData>();
  // This class and the next derive from ItemCell but need entries of their own. Their Describe
  // calls ItemCell's first, so they take its settings and messages besides their own.
  classes.Add<QuorItemCellCrystal>();
  classes.Add<QuorItemCellShikakeCoin>();
  classes.Add<RotateAround>();
  classes.Add<SceneController>();
  classes.Add<ScreenButton, DebugColorForButton>();
  classes.Add<ScreenController>();
  classes.Add<SendMessageButton>();
  classes.Add<SetItemButton>();
  classes.Add<ShikakeButton>();
  classes.Add<ShikakeHikidashi>();
  classes.Add<ShikakeHiraki>();
  classes.Add<ShikakeObj>();
  classes.Add<ShojiController>();
  classes.Add<TokeiController>();
  classes.Add<UseItemButton>();
  classes.Add<UseKeyButton>();
  classes.Add<ZoomBookBoard>();
  classes.Add<ZoomItemBoard>();
  classes.Add<ZoomItemBookBoard>();
  classes.Add<ZoomItemCameraBoard>();
  classes.Add<ZoomMemoBoard>();
}

}  // namespace tarnwick
