/*
 * Lets game time pass, by a given span or until the game settles.
 */
#include "driver/commands.h"

namespace tarnwick::driver {
namespace {

constexpr float kLongestWait = 24 * 60 * 60;

}  // namespace

Json Wait(WindowlessGame& game, const Arguments& arguments) {
  const float seconds = ToNumber(arguments[0]);
  // NaN would slip through both comparisons, but ToNumber has already refused it.
  if (seconds < 0 || seconds > kLongestWait)
    throw std::invalid_argument("a wait lasts from 0 seconds to a day");
  game.Wait(seconds);
  return {};
}

Json Settle(WindowlessGame& game, const Arguments&) {
  game.Settle();
  return {};
}

}  // namespace tarnwick::driver
