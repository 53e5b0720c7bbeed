#pragma once

#include <chrono>

#include "engine/services/web.h"

namespace tarnwick {

/// Web requests through libcurl. Certificates are verified, and a redirect is followed only to https.
class CurlWeb : public Web {
 public:
  explicit CurlWeb(std::chrono::milliseconds timeLimit = std::chrono::seconds(15)) : m_TimeLimit(timeLimit) {}

  std::unique_ptr<WebRequest> Get(std::string_view url, size_t maxBytes) override;

 private:
  std::chrono::milliseconds m_TimeLimit;
};

}  // namespace tarnwick
