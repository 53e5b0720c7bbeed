#pragma once

#include <string_view>

namespace tarnwick {

/// The player's web browser.
class Browser {
 public:
  virtual ~Browser() = default;

  /// Opens a web address ("https://..."), or a page shipped with the game, named by its path within the
  /// content folder ("web/privacy.html").
  virtual void Open(std::string_view address) = 0;
};

}  // namespace tarnwick
