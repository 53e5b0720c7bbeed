/*
 * Turns words into points and passes them to the game's pointer.
 */
#include "driver/commands.h"

namespace tarnwick::driver {
namespace {

// Needs two words from `first` on, which ReadArguments has made sure of.
Vec2 PointAt(const Arguments& arguments, size_t first) {
  return {ToNumber(arguments[first]), ToNumber(arguments[first + 1])};
}

}  // namespace

Json Tap(WindowlessGame& game, const Arguments& arguments) {
  game.Tap(PointAt(arguments, 0));
  return {};
}

Json Drag(WindowlessGame& game, const Arguments& arguments) {
  game.Drag(PointAt(arguments, 0), PointAt(arguments, 2));
  return {};
}

}  // namespace tarnwick::driver
