#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/description.h"
#include "engine/scene/object.h"
#include "engine/time/sequence_runner.h"

namespace tarnwick {

struct Services;

/// A piece of behaviour on an object. The world calls its hooks; other components send it messages.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  /// Lists its settings, its messages and what it needs of the content. An override calls its base's first.
  virtual void Describe(Description&) {}

  /// True while it does something in Update or Animate that the player has to wait for.
  virtual bool IsBusy() const { return false; }

  Object& Self() const { return *m_Self; }
  World& GetWorld() const { return m_Self->GetWorld(); }
  bool IsActive() const { return m_Self->IsActive(); }

  /// Runs code on this component's behalf. What it throws is logged as an error, and makes the result false.
  template <class Action>
  bool Guard(Action&& action) {
    try {
      action();
      return true;
    } catch (const std::exception& error) {
      LogFailure(error);
      return false;
    }
  }

  /// Runs a sequence up to its first wait. It rests while the object is inactive, and ends with it.
  SequenceId StartSequence(Sequence sequence, Presence presence = Presence::Foreground);
  /// A sequence that waits and then acts.
  SequenceId After(float seconds, std::function<void()> action);
  void StopSequence(SequenceId id);
  void StopAllSequences();

 protected:
  /// On creation, active or not, once the whole copy has been built and given its settings.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// On its first active frame, before that is drawn.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// On removal, while everything that goes with it still stands. Not called when the program ends.
  virtual void OnDestroy() {}

  // Shorthands. Those that look something up log an error if it is not there.

  Services& GetServices() const;
  Ref<Object> Find(std::string_view path) const { return m_Self->Find(path); }
  Ref<Object> FindWithTag(std::string_view tag) const;
  void SendTo(std::string_view tag, std::string_view message, const std::any& argument = {}) const;
  /// A copy of a template as the last child of `parent`, in its authored pose.
  Ref<Object> Instantiate(const Template& source, Object& parent) const;
  /// A copy of a template without a parent.
  Ref<Object> Instantiate(const Template& source, Vec3 position, Vec3 euler = Vec3(0)) const;

 private:
  friend class Object;
  friend class World;

  // The hooks of every frame, for active components that have started. These defaults take the component off
  // the world's list, so that a frame costs nothing for the many that have no such hook.

  /// Fifty times a second.
  virtual void FixedUpdate() { m_HasFixedUpdate = false; }
  virtual void Update(float /*seconds*/) { m_HasUpdate = false; }
  /// After the sequences and tweens.
  virtual void Animate(float /*seconds*/) { m_HasAnimate = false; }

  const MessageHandler* FindHandler(std::string_view message);
  bool Receive(std::string_view message, const std::any& argument);
  void FollowActivation();
  void SetEnabled(bool enabled);
  void LogFailure(const std::exception& error) const;

  Object* m_Self = nullptr;
  std::optional<std::vector<MessageHandler>> m_Handlers;  ///< Listed when the first message comes.
  bool m_Awake = false;
  bool m_Enabled = false;
  bool m_Started = false;
  bool m_Removed = false;
  bool m_HasFixedUpdate = true;
  bool m_HasUpdate = true;
  bool m_HasAnimate = true;
};

}  // namespace tarnwick
