#pragma once

#include <cstdint>
#include <list>

#include "engine/base/ref.h"
#include "engine/time/sequence.h"

namespace tarnwick {

class Component;

enum class SequenceId : uint64_t { None };

/// Whether a sequence is something that the player waits for, or just goes on in the background.
enum class Presence { Foreground, Ambient };

/// Resumes the world's sequences, oldest first. Each rests while its owner is inactive and ends with it.
class SequenceRunner {
 public:
  /// Runs the sequence up to its first wait.
  SequenceId Start(Component& owner, Sequence sequence, Presence presence);
  void Stop(SequenceId id);
  void StopAllOf(const Component& owner);

  /// Marks the frame's start: a wait that begins after this is not counted down before the next one.
  void BeginFrame() { ++m_Frame; }
  void Advance(float seconds);
  void EndFrame();

  bool IsBusy() const;

 private:
  struct Running {
    SequenceId id;
    Ref<Component> owner;
    Sequence sequence;
    Presence presence;
    const Wait* wait = nullptr;  ///< Null while it executes.
    double waited = 0;
    uint64_t waitingSince = 0;
    bool ended = false;
  };

  static bool IsAwake(const Running& running);
  void Resume(Running& running);
  void AdvanceOne(Running& running, float seconds);

  std::list<Running> m_Running;
  uint64_t m_Frame = 0;
  uint64_t m_LastId = 0;
};

}  // namespace tarnwick
