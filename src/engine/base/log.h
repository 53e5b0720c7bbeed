#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace tarnwick {

enum class LogLevel { Debug, Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view line);

/// How many errors have been logged since the program started.
int LoggedErrorCount();

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// For trouble from outside, which the game survives: no network, no sound device.
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// For what must not happen. Any logged error fails a test.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line of the log for as long as it lives.
class LogListener {
 public:
  using Handler = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Handler handler);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Handler m_Handler;
};

}  // namespace tarnwick
