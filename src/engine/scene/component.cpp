/*
 * Ties a component to its world. Sequences, lookups and new objects are passed on to the world,
 * while messages and enabling are handled here. Receive matches a message by name against the
 * handlers that Describe lists; FollowActivation decides whether the component should be on, and
 * SetEnabled acts only on a change. Handlers and the enabling callbacks run through Guard.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

// Both parameters are taken by value because the coroutine outlives the call that starts it; a
// reference could dangle by the time the action runs.
Sequence CoAfter(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

SequenceId Component::StartSequence(Sequence sequence, Presence presence) {
  return GetWorld().Sequences().Start(*this, std::move(sequence), presence);
}

SequenceId Component::After(float seconds, std::function<void()> action) {
  return StartSequence(CoAfter(seconds, std::move(action)));
}

void Component::StopSequence(SequenceId id) { GetWorld().Sequences().Stop(id); }
void Component::StopAllSequences() { GetWorld().Sequences().StopAllOf(*this); }

Services& Component::GetServices() const { return GetWorld().GetServices(); }

Ref<Object> Component::FindWithTag(std::string_view tag) const { return GetWorld().FindWithTag(tag); }

void Component::SendTo(std::string_view tag, std::string_view message, const std::any& argument) const {
  if (const Ref<Object> receiver = FindWithTag(tag)) receiver->Send(message, argument);
}

Ref<Object> Component::Instantiate(const Template& source, Object& parent) const {
  return GetWorld().Instantiate(source, parent);
}

Ref<Object> Component::Instantiate(const Template& source, Vec3 position, Vec3 euler) const {
  return GetWorld().Instantiate(source, position, euler);
}

const MessageHandler* Component::FindHandler(std::string_view message) {
  // Describe runs for this at the first message and the handlers are kept, so messages that it
  // would list only later are not found. As the list is not rebuilt here, the pointer returned
  // stays good for the call in Receive.
  if (!m_Handlers) {
    Description description;
    Describe(description);
    m_Handlers = std::move(description.messages);
  }
  const auto found = std::ranges::find(*m_Handlers, message, &MessageHandler::name);
  return found != m_Handlers->end() ? &*found : nullptr;
}

bool Component::Receive(std::string_view message, const std::any& argument) {
  const MessageHandler* handler = FindHandler(message);
  if (handler) Guard([&] { handler->run(argument); });
  // Tells whether a handler was found, not how it fared.
  return handler != nullptr;
}

void Component::FollowActivation() { SetEnabled(m_Awake && !m_Removed && IsActive()); }

void Component::SetEnabled(bool enabled) {
  // The new state is stored before the callback runs, so a repeated call, even one made from
  // within the callback, returns at once and OnEnable and OnDisable take turns.
  if (std::exchange(m_Enabled, enabled) == enabled) return;
  if (enabled && !m_Started) GetWorld().m_Unstarted.emplace_back(this);
  Guard([&] { enabled ? OnEnable() : OnDisable(); });
}

void Component::LogFailure(const std::exception& error) const {
  // On a polymorphic object typeid names the derived class, so the log shows the actual component.
  LogError("{} on {}: {}", ClassName(typeid(*this)), m_Self->Path(), error.what());
}

}  // namespace tarnwick
