#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace tarnwick {

/// Records the log during a test, and fails the test for every error that it has not taken.
class StrictLog {
 public:
  StrictLog();
  ~StrictLog();

  /// The errors logged so far, which no longer fail the test.
  std::vector<std::string> TakeErrors();
  bool HasLine(std::string_view text) const;

 private:
  std::vector<std::string> m_Lines;
  std::vector<std::string> m_Errors;
  LogListener m_Listener;
};

}  // namespace tarnwick
