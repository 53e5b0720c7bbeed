/*
 * Holds the motions that are playing and moves them once per Advance. Killed and finished ones
 * stay listed until the next Advance removes them, before its loop begins. Members of a group are
 * listed too but skipped, since their group moves them.
 */
#include "engine/time/tween_runner.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/time/tween_motion.h"

namespace tarnwick {
namespace {

bool NeedsRunner(const Motion& motion) { return motion.IsPlaying() && !motion.group; }

}  // namespace

void TweenRunner::KillAllOf(const Object& owner) {
  for (const auto& motion : m_Running) {
    if (motion->BelongsTo(owner)) motion->Kill();
  }
}

void TweenRunner::Advance(float seconds) {
  std::erase_if(m_Running, [](const auto& motion) { return !motion->IsPlaying(); });
  // By index, because callbacks start new tweens.
  for (const size_t i : std::views::iota(size_t{0}, m_Running.size())) {
    // The motion lives on the heap, so this reference survives the list growing.
    if (Motion& motion = *m_Running[i]; NeedsRunner(motion)) motion.Advance(seconds);
  }
}

bool TweenRunner::IsBusy() const {
  return std::ranges::any_of(m_Running, [](const auto& motion) {
    return NeedsRunner(*motion) && !motion->ambient && std::isfinite(motion->Length());
  });
}

}  // namespace tarnwick
