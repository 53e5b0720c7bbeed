/*
 * Turns an address into a URL and has SDL open it. Web addresses pass unchanged, and others are
 * resolved against the content folder and must name an existing .html file. Failures are logged
 * and not reported to the caller.
 */
#include "platform/system_browser.h"

#include <SDL.h>
#include <glib.h>

#include "engine/base/log.h"
#include "platform/owned.h"

namespace tarnwick {

void SystemBrowser::Open(std::string_view address) {
  const auto url = UrlOf(address);
  if (!url) return LogError("there is no page \"{}\"", address);
  if (SDL_OpenURL(url->c_str()) != 0) LogWarning("cannot open {}: {}", *url, SDL_GetError());
}

std::optional<std::string> SystemBrowser::UrlOf(std::string_view address) const {
  if (address.starts_with("https://") || address.starts_with("http://")) return std::string(address);
  std::error_code error;
  // Fails if the page does not exist, and otherwise gives the absolute path that g_filename_to_uri
  // requires.
  const auto page = std::filesystem::canonical(m_ContentFolder / address, error);
  if (error || page.extension() != ".html") return std::nullopt;
  return Owned<char, g_free>(g_filename_to_uri(page.c_str(), nullptr, nullptr)).get();
}

}  // namespace tarnwick
