/*
 * Turns a stop number into an angle from `m_KaitenKakudo`, and sets or animates a dial to it; a
 * stop outside the list makes `at` throw.
 */
#include "units/value/dial_stops.h"

#include "core/state/game_record.h"
#include "units/feedback.h"

namespace tarnwick {

DialStops::DialStops(int count, float step) {
  // Eight stops with a step of -45 run 0, -45, -90 and so on to -315.
  for (int stop = 0; stop < count; ++stop) m_KaitenKakudo.push_back(stop * step);
}

void DialStops::Describe(Description& d) {
  d.Setting(FIELD(Type));
  d.Setting(FIELD(m_KaitenKakudo));
}

void DialStops::Place(Object& dial, int stop) const { SetAngle(dial, Type, m_KaitenKakudo.at(stop)); }

void DialStops::Turn(Component& unit, Object& dial, int from, int to, std::function<void()> done) const {
  TurnDial(unit, dial, Type, m_KaitenKakudo.at(from), m_KaitenKakudo.at(to))
      .OnComplete(unit, [done = std::move(done)] {
        // The lock opens before `done` runs, not after.
        GameRecord::onMoveLock = false;
        done();
      });
}

}  // namespace tarnwick
