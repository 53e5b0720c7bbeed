/*
 * Gathers a snapshot of the game from the interface's objects, the global GameRecord and the error
 * log. It sends no message and runs no frame, so asking does not move the game on.
 */
#include "core/items/item_slots.h"
#include "core/state/game_record.h"
#include "core/tags.h"
#include "driver/commands.h"
#include "engine/base/log.h"
#include "ui/hints/hint_controller.h"

namespace tarnwick::driver {
namespace {

// The title is tested first and wins if the clear layer is active too.
std::string ShownLayer(Object& interface) {
  if (interface.Find("TitleUIObj")->IsActive()) return "title";
  return interface.Find("ClearUIObj")->IsActive() ? "clear" : "game";
}

// typeid of the dereferenced pointer gives the class of the actual behaviour, not GameComponent. A
// board without one goes by its object's name.
std::string KindOf(const Object& board) {
  const GameComponent* behaviour = board.TryGet<GameComponent>();
  return behaviour ? ClassName(typeid(*behaviour)) : board.Name();
}

Json OpenBoards(Object& interface) {
  Json names = Json::array();
  for (const char* layer : {"ItemCanvas", "PanelCanvas"})
    for (const Ref<Object>& board : interface.Find(layer)->Children()) names.push_back(KindOf(*board));
  return names;
}

// Starting from an array makes the answer [] and not null when no event is set. Numbers come in
// ascending order.
Json SetEvents() {
  Json events = Json::array();
  for (int eventNo = 0; eventNo < kEventCount; ++eventNo)
    if (IsEventSet(eventNo)) events.push_back(eventNo);
  return events;
}

}  // namespace

Json State(WindowlessGame& game, const Arguments&) {
  World& world = game.GetWorld();
  Object& interface = *world.FindWithTag(Tag::kCanvasUI);
  return {{"layer", ShownLayer(interface)},
          {"screen", GameRecord::nowScreenNo},
          {"locked", GameRecord::onMoveLock},
          {"boards", OpenBoards(interface)},
          {"events", SetEvents()},
          {"items", ItemsInBar()},
          {"crystals", GameRecord::crystalCount},
          {"hint", world.FindWithTag(Tag::kGameController)->Get<HintController>()->GetHintNo()},
          {"time", world.Time()},
          {"errors", LoggedErrorCount()}};
}

}  // namespace tarnwick::driver
