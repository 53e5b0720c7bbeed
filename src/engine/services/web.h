#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

/// How a request ended.
struct WebResponse {
  bool ok = false;   ///< False for no connection, an error status, a time-out or too large a body.
  std::string body;  ///< Empty unless ok.
};

/// A request on its way. Destroying it gives it up.
class WebRequest {
 public:
  virtual ~WebRequest() = default;

  /// Moves the transfer on without ever waiting; call it every frame until it gives the response.
  virtual std::optional<WebResponse> Poll() = 0;
};

/// Fetches small files from the web.
class Web {
 public:
  virtual ~Web() = default;

  virtual std::unique_ptr<WebRequest> Get(std::string_view url, size_t maxBytes) = 0;
};

}  // namespace tarnwick
