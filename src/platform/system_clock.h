#pragma once

#include <ctime>

#include "engine/services/clock.h"

namespace tarnwick {

/// The machine's own time of day.
class SystemClock : public Clock {
 public:
  TimeOfDay LocalTime() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min};
  }
};

}  // namespace tarnwick
