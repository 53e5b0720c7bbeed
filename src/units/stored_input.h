#pragma once

#include <span>
#include <string>

namespace tarnwick {

/// A puzzle's half-entered input, which `shikakePass` keeps between visits as `width` digits for each
/// position.
struct StoredInput {
  /// Leaves the values alone and gives false unless there are just as many, each below `limit`.
  bool Load(std::span<int> values, int limit) const;
  void Store(std::span<const int> values) const;
  void Forget() const;

  std::string key;
  int width = 1;
};

}  // namespace tarnwick
