#pragma once

#include <vector>

namespace tarnwick {

/// The steps that are not done, and that the game's design says must be possible now.
std::vector<int> OpenSteps();

}  // namespace tarnwick
