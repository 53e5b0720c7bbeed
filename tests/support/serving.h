#pragma once

#include <fmt/core.h>
#include <httplib.h>

#include <thread>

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

}  // namespace tarnwick
