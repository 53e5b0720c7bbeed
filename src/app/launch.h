#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/math/math.h"
#include "platform/folders.h"

namespace tarnwick {

/// How one run of the game is set up.
struct Launch {
  std::filesystem::path content = ShippedFolder("content");
  std::filesystem::path assets = ShippedFolder("assets");
  std::filesystem::path data;  ///< The player's own files; empty for the default of the kind of run.
  std::optional<Size> size;
  std::string localeName;  ///< The system's language.
  bool debug = false;
};

/// Reads "WIDTHxHEIGHT". Throws std::invalid_argument for anything else, and for a side beyond 16 to 8192.
Size ParseSize(const std::string& text);

}  // namespace tarnwick
