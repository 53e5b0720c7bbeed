/*
 * Collects log lines while it lives and turns the errors left at its end into test failures.
 */
#include "support/strict_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace tarnwick {

StrictLog::StrictLog()
    : m_Listener([this](LogLevel level, std::string_view line) {
        m_Lines.emplace_back(line);
        if (level == LogLevel::Error) m_Errors.emplace_back(line);
      }) {}

StrictLog::~StrictLog() {
  for (const std::string& error : m_Errors) ADD_FAILURE() << "logged error: " << error;
}

// Empties the list, so that the destructor finds nothing to report for these errors. HasLine still
// finds them.
std::vector<std::string> StrictLog::TakeErrors() { return std::exchange(m_Errors, {}); }

bool StrictLog::HasLine(std::string_view text) const {
  return std::ranges::any_of(m_Lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace tarnwick
