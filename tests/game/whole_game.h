#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "player/player.h"
#include "support/strict_log.h"

namespace tarnwick {

/// The real game with its real content and save file, on its title.
class WholeGame : public testing::Test {
 protected:
  WholeGame() { launch.data = m_Data.Path(); }

  /// Closes the game wherever it is, and starts it again.
  void Start();
  /// Presses that button of the skip board.
  void SkipTo(int checkpoint);
  bool IsCleared();

  WindowlessGame& game() {
    if (!m_Game) throw std::logic_error("the game has not been started");
    return *m_Game;
  }
  World& world() { return game().GetWorld(); }
  Player player() { return Player(game()); }

  StrictLog log;
  Launch launch;

 private:
  TemporaryFolder m_Data;
  std::optional<WindowlessGame> m_Game;
};

}  // namespace tarnwick
