#pragma once

#include "core/game_component.h"

namespace tarnwick {

/// A screen on which one tap uncovers an item and the next takes it.
class StashScreen : public GameComponent {
 protected:
  void Take(int itemNo, int eventNo) const {
    SaveEvent(eventNo);
    SendToInventory("GetItem", itemNo);
    SendToAll(Tag::kGetItemController, "UnDispGetItem", itemNo);
  }
};

}  // namespace tarnwick
