#pragma once

namespace tarnwick {

struct TimeOfDay {
  int hour = 0;  ///< From 0 to 23.
  int minute = 0;
};

/// The clock on the player's wall.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual TimeOfDay LocalTime() const = 0;
};

}  // namespace tarnwick
