/*
 * Registers the puzzle units' classes, and the two palette holders that some of them look for,
 * with a ComponentRegistry. AddUnitComponents is the way in; it passes the same registry to one
 * helper for the units under value and to another for those under press. The classes are template
 * arguments, so a new unit needs both its header included above and its name in a list here.
 */
#include "units/components.h"

#include "engine/scene/component_registry.h"
#include "units/press/color_units.h"
#include "units/press/order_units.h"
#include "units/press/picture_board.h"
#include "units/press/rearrangement_units.h"
#include "units/press/sequence_units.h"
#include "units/press/switch_units.h"
#include "units/press/toggle_units.h"
#include "units/value/dial_units.h"
#include "units/value/direction_units.h"
#include "units/value/height_object_units.h"
#include "units/value/height_units.h"
#include "units/value/picture_units.h"
#include "units/value/text_units.h"

namespace tarnwick {
namespace {

void AddValueUnits(ComponentRegistry& classes) {
  classes.Add<UnitShikakeDial3, UnitShikakeDial4, UnitShikakeDial6, UnitShikakeDial5, UnitShikakeDial8,
              UnitShikakeTokei2, UnitShikakeTokei3>();
  classes.Add<UnitShikakeKinkoDial, UnitShikakeCrankHandle>();
  classes.Add<UnitShikakeTakasaObj4, UnitShikakeTakasaObj5, UnitShikakeSoroban5x3>();
  classes.Add<UnitShikakeTakasa4, UnitShikakeTakasa5, UnitShikakeTakasa4ButtonScaleUp,
              UnitShikakeTakasa5ButtonScaleUp>();
  classes.Add<UnitShikakeZukei2x2, UnitShikakeZukei3, UnitShikakeZukei4, UnitShikakeZukei5, UnitShikakeZukei6,
              UnitShikakeZukeiKaiten4, UnitShikakeZukeiSuji2x2, UnitShikakeRomanSuji3, UnitShikakeRomanSuji4,
              UnitShikakeRomanSuji5>();
  classes.Add<UnitShikakeSuji3, UnitShikakeSuji4, UnitShikakeSuji5, UnitShikakeSuji6, UnitShikakeMoji3,
              UnitShikakeMoji4, UnitShikakeMoji5, UnitShikakeMoji6>();
}

// Shared bases such as IroAwaseUnit and JunbanOshiUnit stay out of the lists: their constructors
// are protected, so they serve only through the classes derived from them.
void AddPressUnits(ComponentRegistry& classes) {
  // The first two are not units but palettes kept on the room's root. UnitShikakeIroAwase3, 6 and
  // 8 look them up there by class and have no colours without them.
  classes.Add<ShikakeIroAwaseColor, ShikakeIroAwaseColor3, UnitShikakeIroAwase, UnitShikakeIroAwase3,
              UnitShikakeIroAwase4, UnitShikakeIroAwase6, UnitShikakeIroAwase8, UnitShikakeIroAwase10>();
  classes.Add<UnitShikakeJunbanOshi5, UnitShikakeJunbanOshi6, UnitShikakeJunbanOshi8, UnitShikakeJunbanOshi9,
              UnitShikakeJunbanOshi10>();
  // This one derives from Unit itself, and keeps a board of pieces where a CodeUnit has an entered
  // code.
  classes.Add<UnitShikakePicturePuzzle3x4>();
  classes.Add<UnitShikakeNarabikae4, UnitShikakeNarabikae5>();
  classes.Add<UnitShikakeButtonOshi3, UnitShikakeButtonOshi3ScaleUp, UnitShikakeButtonOshi4,
              UnitShikakeButtonOshi5, UnitShikakeButtonOshi2UI, UnitShikakeButtonOshi9,
              UnitShikakeButtonOshiScaleUp, UnitShikakeButtonOshi6, UnitShikakeButtonOshiLR,
              UnitShikakeButtonOshiLRScaleUp, UnitShikakeButtonOshiLRUD>();
  classes.Add<UnitShikakeToggle5, UnitShikakeSwitch5, UnitShikakeSwitch6>();
  classes.Add<UnitShikakeButtonOshiColor, UnitShikakeButtonColor8, UnitShikakeButtonColor9,
              UnitShikakeButtonOshiColor9, UnitShikakeButtonOshiColor10, UnitShikakeSwitchOshi15,
              UnitShikakeSwitchOshi18>();
}

}  // namespace

void AddUnitComponents(ComponentRegistry& classes) {
  AddValueUnits(classes);
  AddPressUnits(classes);
}

}  // namespace tarnwick
