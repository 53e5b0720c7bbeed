/*
 * Registers the room's component classes with the ComponentRegistry that the caller passes in.
 * AddRoomComponents is the way in: it adds the controller and the three characters itself, then
 * hands the same registry to two local helpers, one for the mechanisms with their screens and one
 * for the hint and answer pages. The registry is the one thing passed between them, and nothing is
 * kept here. Each class is named as a template argument, so its header has to be included above.
 */
#include "room/components.h"

#include "engine/scene/component_registry.h"
#include "room/basement/screens.h"
#include "room/basement/shikake_b1f.h"
#include "room/characters/quor_chara_maho.h"
#include "room/characters/quor_chara_nezumi_blue.h"
#include "room/characters/quor_chara_nezumi_pink.h"
#include "room/clue_screen.h"
#include "room/color_parts/color_parts.h"
#include "room/color_parts/color_parts_screen.h"
#include "room/cottage/anime_tamago.h"
#include "room/cottage/kitchen.h"
#include "room/cottage/maho_beya.h"
#include "room/cottage/maho_beya_coin.h"
#include "room/floor1/box_screen.h"
#include "room/floor1/button_oshi_lr_screen.h"
#include "room/floor1/item_plate.h"
#include "room/floor1/shikake_1f.h"
#include "room/floor2/saikoro.h"
#include "room/floor2/shikake_2f.h"
#include "room/floor3/book.h"
#include "room/floor3/iro_plate.h"
#include "room/floor3/tower.h"
#include "room/floor3/tower_dial_screen.h"
#include "room/floor3/tsubo.h"
#include "room/floor4/shikake_4f.h"
#include "room/floor4/takasa_dial_screen.h"
#include "room/pages/basement_pages.h"
#include "room/pages/tower_pages.h"
#include "room/roof/daiza.h"
#include "room/room_controller.h"
#include "room/tower/crystal.h"
#include "room/tower/hibachi.h"
#include "room/tower/ice_wall.h"
#include "room/tower/neko_okimono.h"

namespace tarnwick {
namespace {

// Add takes a list of types, so a mechanism and the screens that work it can share one call, as
// the coin tray and its close-up do. A new screen belongs beside its mechanism.
void AddGimmicks(ComponentRegistry& classes) {
  classes.Add<QuorShikakeHibachi, QuorShikakeIceWall>();
  classes.Add<QuorShikakeCrystal, QuorShikakeCoin1Screen, QuorShikakeCoin2Screen, QuorShikakeCoin3Screen>();
  classes.Add<QuorShikakeNekoOkimono, QuorShikakeNekoOkimonoScreen, QuorShikakeNekoOkimonoScreen800>();
  classes.Add<QuorShikake4F, QuorShikakeTakasaDialScreen, QuorScreen250>();
  classes.Add<QuorShikakeTower, QuorShikakeTowerDialScreen>();
  classes.Add<QuorShikakeIroPlate, QuorShikakeIroSlider, QuorShikakeIroPlateScreen>();
  classes.Add<QuorShikakeBook, QuorShikakeBookScreen>();
  classes.Add<QuorShikakeSetTsubo, QuorShikakeSetTsuboScreen, QuorShikakePickUpTsuboScreen>();
  classes.Add<QuorShikake2F, QuorShikakeSaikoro, QuorShikakeSaikoroScreen>();
  classes.Add<QuorShikake1F, QuorShikakeBoxScreen, QuorShikakeButtonOshiLRScreen, QuorItemPlate>();
  classes.Add<QuorShikakeB1F, QuorShikakeB1FHashigoScreen>();
  classes.Add<QuorShikakeB1FTaimatsuNashiScreen, QuorShikakeB1FTaimatsuScreen>();
  // QuorAnimeTamago is not a mechanism of its own. The kitchen fetches it from each egg it spawns,
  // which is why it is registered with the kitchen.
  classes.Add<QuorShikakeKitchen, QuorShikakeKitchenBowlScreen, QuorAnimeTamago>();
  classes.Add<QuorShikakeMahoBeya, QuorShikakeMahoBeyaCoin, QuorShikakeMahoBeyaCoinScreen>();
  classes.Add<QuorShikakeDaiza, QuorShikakeDaizaScreen>();
  classes.Add<VornShikakeColorParts, VornColorParts2, VornColorParts3, VornShikakeColorPartsScreen>();
}

// The page numbers have gaps (hints run 37, 39, 57 and so on) and each page is a separate type, so
// a new page has to be named here by hand.
void AddPageSets(ComponentRegistry& classes) {
  classes
      .Add<QuorHint37, QuorHint39, QuorHint57, QuorHint64, QuorHint65, QuorHint66, QuorHint76, QuorHint95>();
  classes.Add<QuorHint117, QuorHint124, QuorHint130>();
  classes
      .Add<QuorAnswer6, QuorAnswer11, QuorAnswer19, QuorAnswer20, QuorAnswer23, QuorAnswer37, QuorAnswer41>();
  classes.Add<QuorAnswer65, QuorAnswer85, QuorAnswer93, QuorAnswer104, QuorAnswer110, QuorAnswer111>();
  classes.Add<QuorAnswer112, QuorAnswer130>();
}

}  // namespace

void AddRoomComponents(ComponentRegistry& classes) {
  classes.Add<RoomController>();
  classes.Add<QuorCharaMaho, QuorCharaNezumiBlue, QuorCharaNezumiPink>();
  AddGimmicks(classes);
  AddPageSets(classes);
}

}  // namespace tarnwick
