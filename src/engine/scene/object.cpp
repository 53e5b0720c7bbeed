/*
 * Keeps the object tree: an object owns its children and components and points back to its parent,
 * on which its activity, world matrix and path depend. A change of parent goes through Detach and
 * Adopt, then RefreshActiveAndNotify. World matrices are worked out on demand: a change marks the
 * subtree as moved, and a read refreshes the chain above first. Destroy only queues the object
 * with the world, while Send runs the handlers of the object's own components at once.
 */
#include "engine/scene/object.h"

#include <cxxabi.h>

#include <algorithm>
#include <glm/matrix.hpp>
#include <ranges>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace tarnwick {

std::string ClassName(const std::type_info& type) {
  // The demangler allocates its result with malloc, so it has to be released with free.
  const std::unique_ptr<char, void (*)(void*)> full(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = full.get();
  // "tarnwick::Renderer" becomes "Renderer". Without a colon rfind gives npos, and npos + 1 wraps
  // to 0, which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

Object::Object(World& world, std::string name, std::string tag)
    : m_World(world), m_Name(std::move(name)), m_Tag(std::move(tag)) {}

// Defined here because the header only declares Component, and destroying the owned components
// needs the full class.
Object::~Object() = default;

std::string Object::Path() const { return Parent() ? m_Parent->Path() + "/" + m_Name : m_Name; }

// Hides the world's root, so a top object reports no parent and Path leaves the root's name out.
Ref<Object> Object::Parent() const { return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr; }

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  children.reserve(m_Children.size());
  for (const auto& child : m_Children) children.emplace_back(*child);
  return children;
}

Ref<Object> Object::Find(std::string_view path) {
  Ref<Object> found = TryFind(path);
  if (!found) LogError("{} has no child \"{}\"", Path(), path);
  return found;
}

Ref<Object> Object::TryFind(std::string_view path) {
  if (path.empty()) return this;
  const size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  // "Door/Handle" splits into "Door" and "Handle". The last step leaves an empty rest, which ends
  // the recursion at the object reached.
  const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
  if (step == ".") return TryFind(rest);
  if (step == "..") return m_Parent ? m_Parent->TryFind(rest) : nullptr;
  // Among children of the same name the first is taken; the others are not tried if the rest of
  // the path fails below it.
  const auto child = std::ranges::find(m_Children, step, &Object::m_Name);
  return child != m_Children.end() ? (*child)->TryFind(rest) : nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

void Object::SetParent(const Ref<Object>& parent, Keep keep) {
  Object& adopter = parent ? *parent : m_World.Root();
  // IsWithin counts the object itself, so neither it nor a descendant can become its parent, which
  // would make a ring of owners.
  if (adopter.IsWithin(*this)) return LogError("{} cannot be put inside itself", Path());
  // Has to come before Detach and Adopt, while WorldMatrix still goes through the old parent.
  // Adopt then marks the matrix as out of date.
  if (keep == Keep::WorldPose) m_Pose = Pose::FromMatrix(glm::inverse(adopter.WorldMatrix()) * WorldMatrix());
  adopter.Adopt(Detach());
  RefreshActiveAndNotify();
}

// Leaves the active flags alone; SetParent and TreeBuilder::Fill refresh them afterwards.
Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->m_Parent = this;
  child->MarkMoved();
  return *m_Children.emplace_back(std::move(child));
}

// The caller becomes the owner, so dropping the result destroys the whole subtree.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = m_Parent->m_Children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Object::SetActive(bool active) {
  m_ActiveSelf = active;
  RefreshActiveAndNotify();
}

void Object::RefreshActiveAndNotify() {
  if (m_Active == (m_ActiveSelf && m_Parent->m_Active)) return;
  RefreshActive();
  // The flags of the whole subtree are settled before the first component is told, so its hooks
  // see the final state.
  for (const Ref<Component>& component : ComponentsInTree()) component->FollowActivation();
}

void Object::RefreshActive() {
  m_Active = m_ActiveSelf && m_Parent->m_Active;
  for (const auto& child : m_Children) child->RefreshActive();
}

void Object::Destroy() {
  // The exchange lets a second call pass without queueing the object twice.
  if (!std::exchange(m_Destroyed, true)) m_World.m_Doomed.emplace_back(this);
}

void Object::DestroyChildren() {
  for (const auto& child : m_Children) child->Destroy();
}

void Object::SetLocalPose(const Pose& pose) {
  m_Pose = pose;
  MarkMoved();
}

void Object::MarkMoved() {
  // A child's matrix is never fresher than its parent's.
  if (std::exchange(m_Moved, true)) return;
  for (const auto& child : m_Children) child->MarkMoved();
}

const Mat4& Object::WorldMatrix() const {
  // The world's root has no parent and keeps the identity matrix, whatever its pose.
  if (std::exchange(m_Moved, false) && m_Parent) m_WorldMatrix = m_Parent->WorldMatrix() * m_Pose.ToMatrix();
  return m_WorldMatrix;
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(TransformPoint(glm::inverse(m_Parent->WorldMatrix()), position));
}

void Object::SetRotation(Quat rotation) { SetLocalRotation(glm::inverse(m_Parent->Rotation()) * rotation); }

Component& Object::Attach(std::unique_ptr<Component> component) {
  component->m_Self = this;
  return *m_Components.emplace_back(std::move(component));
}

Component& Object::AddAndWake(std::unique_ptr<Component> component) {
  Component& added = Attach(std::move(component));
  m_World.Wake({added});
  return added;
}

std::vector<Ref<Component>> Object::ComponentsInTree() const {
  std::vector<Ref<Component>> components;
  CollectComponents(components);
  return components;
}

void Object::CollectComponents(std::vector<Ref<Component>>& components) const {
  for (const auto& component : m_Components) components.emplace_back(*component);
  for (const auto& child : m_Children) child->CollectComponents(components);
}

void Object::LogMissing(const std::type_info& type) const {
  LogError("{} has no {}", Path(), ClassName(type));
}

void Object::Send(std::string_view message, const std::any& argument) {
  if (!SendOptional(message, argument)) LogError("{} does not answer \"{}\"", Path(), message);
}

bool Object::SendOptional(std::string_view message, const std::any& argument) {
  // The number of components is fixed before the first handler runs, so one added by a handler
  // does not get this message.
  bool answered = false;
  // By index, because a handler may add a component.
  for (const size_t i : std::views::iota(size_t{0}, m_Components.size())) {
    answered |= m_Components[i]->Receive(message, argument);
  }
  return answered;
}

bool Object::Answers(std::string_view message) const {
  return std::ranges::any_of(m_Components,
                             [&](const auto& component) { return component->FindHandler(message); });
}

}  // namespace tarnwick
