#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tarnwick {

/// A fault in the content files. On its way up it gathers where it happened: file, object, component,
/// setting.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Runs `read`, and puts `place` in front of any ContentError that it throws.
template <class Read>
decltype(auto) Within(std::string_view place, Read&& read) {
  try {
    return read();
  } catch (const ContentError& error) {
    throw ContentError(std::string(place) + ": " + error.what());
  }
}

}  // namespace tarnwick
