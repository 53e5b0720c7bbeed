#pragma once

#include <iosfwd>

#include "app/windowless_game.h"

namespace tarnwick::driver {

/// Answers each command of the input with one line of JSON. A command that fails does not end the run.
void Serve(WindowlessGame& game, std::istream& in, std::ostream& out);

}  // namespace tarnwick::driver
