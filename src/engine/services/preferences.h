#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

/// Strings under keys, kept apart from the saved game. A store is on the disk when it returns.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual std::optional<std::string> Load(std::string_view key) const = 0;
  virtual void Store(std::string_view key, std::string_view value) = 0;
};

}  // namespace tarnwick
