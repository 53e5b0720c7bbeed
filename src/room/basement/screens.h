#pragma once

#include "core/game_component.h"

namespace tarnwick {

/// The ladder under the pool, which leads to the basement as the player left it.
class QuorShikakeB1FHashigoScreen : public GameComponent {
 public:
  void Describe(Description& d) override;

 private:
  void OnHashigoScreen();
};

/// The empty torch holder.
class QuorShikakeB1FTaimatsuNashiScreen : public GameComponent {
 public:
  void Describe(Description& d) override;

 private:
  void OnTaimatsuButton();
};

/// The holder with the torch in it.
class QuorShikakeB1FTaimatsuScreen : public GameComponent {
 public:
  void Describe(Description& d) override;

 private:
  void OnTaimatsuButton();
};

}  // namespace tarnwick
