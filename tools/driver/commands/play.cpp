/*
 * Lets a Player act on the game, for one event or through to the end.
 */
#include "driver/commands.h"
#include "player/player.h"

namespace tarnwick::driver {

Json Step(WindowlessGame& game, const Arguments& arguments) {
  Player player(game);
  player.EnterGame();
  // The hint is asked for only after EnterGame.
  const int eventNo = arguments.empty() ? player.HintedStep() : static_cast<int>(ToNumber(arguments[0]));
  player.Do(eventNo);
  return {{"event", eventNo}};
}

Json Finish(WindowlessGame& game, const Arguments&) {
  Player(game).Finish();
  return {};
}

}  // namespace tarnwick::driver
