#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/browser.h"

namespace tarnwick {

/// Hands pages to the desktop's own browser. No shell sees the address.
class SystemBrowser : public Browser {
 public:
  explicit SystemBrowser(std::filesystem::path contentFolder) : m_ContentFolder(std::move(contentFolder)) {}

  void Open(std::string_view address) override;
  /// Nothing for an address that is neither on the web nor a shipped page.
  std::optional<std::string> UrlOf(std::string_view address) const;

 private:
  std::filesystem::path m_ContentFolder;
};

}  // namespace tarnwick
