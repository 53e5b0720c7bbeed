#pragma once

#include <string>
#include <vector>

namespace tarnwick {

class Object;

/// One line for each text shown at or under `root` that overflows its rectangle, leaves the screen, has
/// shrunk too far to be read or overlaps another of them.
std::vector<std::string> FindTextFaults(const Object& root);

}  // namespace tarnwick
