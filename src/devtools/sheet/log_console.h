#pragma once

#include <deque>
#include <string>

#include "engine/base/log.h"

namespace tarnwick {

/// The latest lines of the log, since it was made.
class LogConsole {
 public:
  static constexpr char kName[] = "Log Console";

  /// Lays them out in the current ImGui window.
  void Compose();

 private:
  struct Line {
    LogLevel level;
    std::string text;
  };

  void Add(LogLevel level, std::string_view text);

  std::deque<Line> m_Lines;
  LogListener m_Listener{[this](LogLevel level, std::string_view text) { Add(level, text); }};
};

}  // namespace tarnwick
