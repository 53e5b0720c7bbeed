/*
 * Drives the world frame by frame and keeps the lists that decide which component hooks run when.
 * A template copy is built without hooks, then Wake registers its components and runs Awake.
 * StartNew later starts those waiting in m_Unstarted and puts them on the per-frame lists, while
 * destroyed objects wait in m_Doomed for RemoveDestroyed. Both queues are emptied twice a frame,
 * before the save is committed and again after the picture is shown.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/tree_builder.h"
#include "engine/services/services.h"

namespace tarnwick {

World::World(Services& services, ContentLibrary& content, const ComponentRegistry& classes)
    : m_Services(services), m_Content(content), m_Classes(classes) {}

World::~World() = default;

void World::RunFrame(float seconds) {
  // Clamped before anything uses it, so a stall of 0.5 s moves the game on by only 0.1 s.
  seconds = std::min(seconds, kLongestFrame);
  m_Time += seconds;
  m_Services.saveStore.BeginFrame();
  m_Sequences.BeginFrame();
  m_Pointer.Dispatch();
  RunFixedSteps(seconds);
  RunHooks(m_Updating, &Component::m_HasUpdate, [=](Component& c) { c.Update(seconds); });
  m_Sequences.Advance(seconds);
  m_Tweens.Advance(seconds);
  RunHooks(m_Animating, &Component::m_HasAnimate, [=](Component& c) { c.Animate(seconds); });
  m_Scenes.Advance();
  RemoveAndStart();
  // Stores made by the hooks above are committed together. Those from the second RemoveAndStart
  // fall outside the frame and are committed at once.
  m_Services.saveStore.CommitFrame();
  m_Services.display.Present(*this);
  m_Sequences.EndFrame();
  RemoveAndStart();
}

bool World::IsBusy() const {
  const auto isBusy = [](const Ref<Component>& c) { return c && c->IsActive() && c->IsBusy(); };
  return m_Pointer.HasEvents() || m_Scenes.IsLoading() || !m_Doomed.empty() || !m_Unstarted.empty() ||
         m_Sequences.IsBusy() || m_Tweens.IsBusy() || std::ranges::any_of(m_Updating, isBusy) ||
         std::ranges::any_of(m_Animating, isBusy);
}

template <class Hook>
void World::RunHooks(ComponentList& list, bool Component::*hasHook, Hook hook) {
  // Dead entries go first, so the loop can dereference each one. IsActive is asked just before
  // each call, so a component that an earlier hook switched off is skipped.
  std::erase_if(list, [=](const Ref<Component>& component) { return !component || !(*component.*hasHook); });
  for (const Ref<Component>& component : list) {
    if (component->IsActive()) component->Guard([&] { hook(*component); });
  }
}

void World::RunFixedSteps(float seconds) {
  // The remainder carries over: from zero, a frame of 0.05 s runs two steps of 0.02 s and keeps
  // 0.01 s.
  for (m_UnsteppedTime += seconds; m_UnsteppedTime >= kFixedStep; m_UnsteppedTime -= kFixedStep) {
    RunHooks(m_FixedUpdating, &Component::m_HasFixedUpdate, [](Component& c) { c.FixedUpdate(); });
  }
}

void World::RemoveAndStart() {
  // Either kind of hook may create and destroy in its turn. Removal always goes first.
  while (!m_Doomed.empty() || !m_Unstarted.empty()) m_Doomed.empty() ? StartNew() : RemoveDestroyed();
}

void World::RemoveDestroyed() {
  // Taking the list leaves m_Doomed empty, so objects destroyed by OnDestroy are collected for
  // another round.
  const std::vector<Ref<Object>> doomed = std::exchange(m_Doomed, {});
  for (const Ref<Object>& object : doomed) {
    if (!object) continue;
    for (const Ref<Component>& component : object->ComponentsInTree()) {
      // An object may be doomed along with its parent; the flag keeps its components from a second
      // OnDestroy.
      if (std::exchange(component->m_Removed, true)) continue;
      component->FollowActivation();
      component->Guard([&] { component->OnDestroy(); });
    }
  }
  // Detaching waits until all the hooks have run, so OnDestroy still finds the doomed trees whole.
  for (const Ref<Object>& object : doomed) {
    if (object) object->Detach();
  }
  std::erase(m_Components, nullptr);
  // The cached lists hold raw pointers, which must not outlive the components.
  m_ByClass.clear();
}

void World::StartNew() {
  for (const Ref<Component>& component : std::exchange(m_Unstarted, {})) {
    // A disabled component is passed over before m_Started is set, so it can still start if it is
    // queued again.
    if (!component || !component->m_Enabled || std::exchange(component->m_Started, true)) continue;
    // It joins all three lists; RunHooks drops it from those whose hook it lacks.
    for (ComponentList* list : {&m_FixedUpdating, &m_Updating, &m_Animating}) list->push_back(component);
    component->Guard([&] { component->Start(); });
  }
}

Object& World::CreateObject(std::string name) {
  return m_Root.Adopt(std::make_unique<Object>(*this, std::move(name), ""));
}

Ref<Object> World::Instantiate(const Template& source, Object& parent) {
  Ref<Object> copy = TryBuild(source, parent);
  if (copy) WakeTree(*copy);
  return copy;
}

Ref<Object> World::Instantiate(const Template& source, Vec3 position, Vec3 euler) {
  Ref<Object> copy = TryBuild(source, m_Root);
  if (!copy) return copy;
  // Placed before WakeTree, so that Awake already sees the final pose.
  copy->SetLocalPose({position, FromEuler(euler), copy->LocalScale()});
  WakeTree(*copy);
  return copy;
}

Ref<Object> World::Instantiate(const Template& within, const Blueprint& node, Object& parent) {
  try {
    const ContentLibrary::Entry* entry = m_Content.Find(within.name);
    if (!entry) throw ContentError("there is no template \"" + within.name + "\"");
    Object& copy = TreeBuilder(m_Classes).Build({entry->file, node}, parent);
    WakeTree(copy);
    return copy;
  } catch (const ContentError& error) {
    LogError("{}", error.what());
    return nullptr;
  }
}

// Leaves the copy asleep: the caller must wake it.
Object& World::Build(const Template& source, Object& parent) {
  const ContentLibrary::Entry* entry = m_Content.Find(source.name);
  if (!entry) throw ContentError("there is no template \"" + source.name + "\"");
  return TreeBuilder(m_Classes).Build(*entry, parent);
}

Ref<Object> World::TryBuild(const Template& source, Object& parent) {
  try {
    return Build(source, parent);
  } catch (const ContentError& error) {
    LogError("{}", error.what());
    return nullptr;
  }
}

void World::Wake(const ComponentList& components) {
  m_Components.insert(m_Components.end(), components.begin(), components.end());
  m_ByClass.clear();
  // All are registered before the first Awake, and all have had Awake before any follows its
  // activation.
  for (const Ref<Component>& component : components) component->Guard([&] { component->Awake(); });
  for (const Ref<Component>& component : components) {
    component->m_Awake = true;
    component->FollowActivation();
  }
}

void World::AddTagged(Object& object) {
  std::vector<Ref<Object>>& tagged = m_Tagged[object.Tag()];
  std::erase(tagged, nullptr);
  tagged.emplace_back(object);
}

Ref<Object> World::FindWithTag(std::string_view tag) const {
  Ref<Object> found = TryFindWithTag(tag);
  if (!found) LogError("no object is tagged \"{}\"", tag);
  return found;
}

Ref<Object> World::TryFindWithTag(std::string_view tag) const {
  const std::vector<Ref<Object>> all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Object>> World::FindAllWithTag(std::string_view tag) const {
  const auto tagged = m_Tagged.find(tag);
  if (tagged == m_Tagged.end()) return {};
  std::vector<Ref<Object>> standing = tagged->second;
  // Destroyed objects keep their entry until they are removed, so they are filtered out here.
  std::erase_if(standing, [](const Ref<Object>& object) { return !object || object->IsDestroyed(); });
  return standing;
}

}  // namespace tarnwick
