#pragma once

#include "cook/shelf.h"

namespace tarnwick::cook {

/// How many files of each kind were neither up to date nor in the cache.
struct Work {
  int pictures = 0;
  int bakes = 0;
  int portraits = 0;

  bool operator==(const Work&) const = default;
};

/// Brings the pictures, the templates, the baked light and the portraits up to date. Throws for faulty
/// content.
Work CookAssets(const Folders& folders);

}  // namespace tarnwick::cook
