#pragma once

#include <fmt/core.h>
#include <httplib.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/services/web.h"

namespace tarnwick {

/// Runs a server on a free loopback port for as long as it lives.
class Serving {
 public:
  explicit Serving(httplib::Server& server)
      : m_Server(server),
        m_Port(server.bind_to_any_port("127.0.0.1")),
        m_Thread([&] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Serving() { m_Server.stop(); }

  std::string Url(std::string_view path, std::string_view scheme = "http") const {
    return fmt::format("{}://127.0.0.1:{}{}", scheme, m_Port, path);
  }

 private:
  httplib::Server& m_Server;
  int m_Port;
  std::jthread m_Thread;
};

/// Waits for the answer to a request, as a real server takes its time.
inline WebResponse AwaitResponse(WebRequest& request) {
  for (;;) {
    if (std::optional<WebResponse> response = request.Poll()) return *response;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace tarnwick
