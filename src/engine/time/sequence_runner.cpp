/*
 * Keeps coroutines in a list and resumes each one when its wait is over. Stopping only marks an
 * entry as ended; entries are removed at the start of Advance and nowhere else, so a sequence may
 * stop itself or others while the loops are running.
 */
#include "engine/time/sequence_runner.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace tarnwick {
namespace {

// Sixty steps of 1/60 must make up a second, however they were rounded.
constexpr double kTolerance = 1e-4;

}  // namespace

SequenceId SequenceRunner::Start(Component& owner, Sequence sequence, Presence presence) {
  // The reference outlives further starts made by the sequence itself, because a list does not
  // move its elements.
  Running& running = m_Running.emplace_back(SequenceId{++m_LastId}, owner, std::move(sequence), presence);
  Resume(running);
  return running.id;
}

void SequenceRunner::Stop(SequenceId id) {
  for (Running& running : m_Running) running.ended |= running.id == id;
}

void SequenceRunner::StopAllOf(const Component& owner) {
  for (Running& running : m_Running) running.ended |= running.owner.Get() == &owner;
}

void SequenceRunner::Advance(float seconds) {
  m_Running.remove_if([](const Running& running) { return running.ended || !running.owner; });
  for (Running& running : m_Running) {
    // A wait begun in frame 7 is first counted in frame 8, even if this loop reaches a sequence
    // started during it.
    if (IsAwake(running) && !running.wait->endOfFrame && running.waitingSince < m_Frame) {
      AdvanceOne(running, seconds);
    }
  }
}

void SequenceRunner::EndFrame() {
  for (Running& running : m_Running) {
    if (IsAwake(running) && running.wait->endOfFrame) Resume(running);
  }
}

bool SequenceRunner::IsBusy() const {
  return std::ranges::any_of(m_Running, [](const Running& running) {
    return running.presence == Presence::Foreground && IsAwake(running);
  });
}

bool SequenceRunner::IsAwake(const Running& running) {
  return !running.ended && running.wait && running.owner && running.owner->IsActive();
}

void SequenceRunner::AdvanceOne(Running& running, float seconds) {
  running.waited += seconds;
  bool due = running.waited + kTolerance >= running.wait->seconds;
  // A condition replaces the time check altogether. It may also stop its own sequence, so ended is
  // checked again before resuming.
  if (const auto& condition = running.wait->condition) {
    running.ended |= !running.owner->Guard([&] { due = condition(); });
  }
  if (due && !running.ended) Resume(running);
}

void SequenceRunner::Resume(Running& running) {
  // Null makes IsAwake false during execution, and if no new wait is set, the sequence counts as
  // ended.
  running.wait = nullptr;
  running.owner->Guard([&] { running.wait = running.sequence.Resume(); });
  running.ended |= running.wait == nullptr;
  running.waited = 0;
  running.waitingSince = m_Frame;
}

}  // namespace tarnwick
