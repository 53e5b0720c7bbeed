#pragma once

#include <initializer_list>

#include "core/game_component.h"
#include "engine/time/tweens.h"
#include "room/progress.h"

namespace tarnwick {

/// Where a copy of a template appears in the world.
struct Spot {
  Vec3 position;
  Vec3 euler{0};
};

/// Destroys a copy if it still exists.
void Remove(Ref<Object>& copy);

/// Tells the content check which screens the code goes to.
void LeadsTo(Description& d, std::initializer_list<int> screens);

/// The base of what lives in the building for the whole game.
class RoomComponent : public GameComponent {
 protected:
  Ref<Object> Spawn(const Template& source, const Spot& spot) const {
    return Instantiate(source, spot.position, spot.euler);
  }
  /// The spot is relative to the parent.
  Ref<Object> SpawnOn(Object& parent, const Template& source, const Spot& spot) const;

  /// Runs a scene that stands and falls with its actor: without one, nothing happens, and it ends when he
  /// goes.
  static void Perform(const Ref<Object>& actor, Sequence scene);

  /// Changes the screen behind the full-screen transition.
  void TransitionTo(int screenNo, std::function<void()> whileCovered = {});

  /// Lists a message that plays a sequence and then goes to a screen.
  void DescribeAction(Description& d, std::string message, std::function<Sequence()> play, int thenScreen);

  template <class Derived>
  void DescribeAction(Description& d, std::string message, Sequence (Derived::*play)(), int thenScreen) {
    DescribeAction(
        d, std::move(message), [this, play] { return (static_cast<Derived*>(this)->*play)(); }, thenScreen);
  }

 private:
  Sequence CoAction(Sequence play, int thenScreen);
};

}  // namespace tarnwick
