#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tarnwick {

/// While it lives, no file of this process can grow beyond a few bytes.
class FullDisk {
 public:
  FullDisk() : m_OldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &m_OldLimit);
    const rlimit limit{4, m_OldLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_OldLimit);
    std::signal(SIGXFSZ, m_OldHandler);
  }

 private:
  void (*m_OldHandler)(int);
  rlimit m_OldLimit{};
};

}  // namespace tarnwick
