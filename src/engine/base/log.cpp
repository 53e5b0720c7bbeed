/*
 * Sends each line to a stderr printer and then to the listeners, all held with the error count in
 * one Log made on first use.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <vector>

namespace tarnwick {
namespace {

struct Log {
  Log() { printer.set_pattern("[%l] %v"); }

  spdlog::logger printer{"tarnwick", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
  std::vector<const LogListener::Handler*> listeners;
  int errorCount = 0;
};

Log& TheLog() {
  static Log log;
  return log;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  // In the order of LogLevel, whose value is the index: Warning is 2 and gives warn.
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                               spdlog::level::err};
  return kLevels[static_cast<size_t>(level)];
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  Log& log = TheLog();
  if (level == LogLevel::Error) ++log.errorCount;
  log.printer.log(ToSpdlog(level), line);
  // A handler must not add or remove a LogListener, since that changes the vector being walked.
  for (const auto* listener : log.listeners) (*listener)(level, line);
}

int LoggedErrorCount() { return TheLog().errorCount; }

LogListener::LogListener(Handler handler) : m_Handler(std::move(handler)) {
  TheLog().listeners.push_back(&m_Handler);
}

// Finds the entry by the address that the constructor pushed.
LogListener::~LogListener() { std::erase(TheLog().listeners, &m_Handler); }

}  // namespace tarnwick
