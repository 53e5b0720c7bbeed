#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/math.h"

namespace tarnwick {

class Component;
class World;

/// A class's name as the content writes it.
std::string ClassName(const std::type_info& type);

/// Whether an object that changes its parent keeps its local pose or its place in the world.
enum class Keep { LocalPose, WorldPose };

/// A thing in the world: a name, a tag, a pose, components and children. Made by the World.
class Object final : public Tracked {
 public:
  Object(World& world, std::string name, std::string tag);
  ~Object();

  World& GetWorld() const { return m_World; }
  const std::string& Name() const { return m_Name; }
  const std::string& Tag() const { return m_Tag; }
  /// The names from the top of the world down to this object.
  std::string Path() const;

  /// Which cameras see it. An object of layer 0 is on its parent's layer.
  int Layer() const { return m_Layer != 0 || !m_Parent ? m_Layer : m_Parent->Layer(); }

  // The tree. Paths reach inactive objects too, and may hold "." and "..".

  /// Empty for an object at the top of the world.
  Ref<Object> Parent() const;
  /// A copy of the list, so that the loop over it may create, move and destroy.
  std::vector<Ref<Object>> Children() const;
  /// The children in place, for walks that change nothing.
  const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return m_Children; }
  /// Logs an error if there is none.
  Ref<Object> Find(std::string_view path);
  Ref<Object> TryFind(std::string_view path);
  bool IsWithin(const Object& ancestor) const;
  /// Makes it the last child. An empty parent means the top of the world.
  void SetParent(const Ref<Object>& parent, Keep keep = Keep::LocalPose);

  // Life.

  bool IsActiveSelf() const { return m_ActiveSelf; }
  /// It and everything above it are active.
  bool IsActive() const { return m_Active; }
  void SetActive(bool active);
  /// Takes effect late in the frame. Until then the object works, but tag look-ups pass it over.
  void Destroy();
  void DestroyChildren();
  bool IsDestroyed() const { return m_Destroyed || (m_Parent && m_Parent->IsDestroyed()); }

  // Pose.

  const Pose& LocalPose() const { return m_Pose; }
  Vec3 LocalPosition() const { return m_Pose.position; }
  Quat LocalRotation() const { return m_Pose.rotation; }
  Vec3 LocalEuler() const { return ToEuler(m_Pose.rotation); }
  Vec3 LocalScale() const { return m_Pose.scale; }
  void SetLocalPose(const Pose& pose);
  void SetLocalPosition(Vec3 position) { SetLocalPose({position, m_Pose.rotation, m_Pose.scale}); }
  void SetLocalRotation(Quat rotation) { SetLocalPose({m_Pose.position, rotation, m_Pose.scale}); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale) { SetLocalPose({m_Pose.position, m_Pose.rotation, scale}); }

  const Mat4& WorldMatrix() const;
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const { return m_Parent ? m_Parent->Rotation() * m_Pose.rotation : m_Pose.rotation; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  /// Adds a turn about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(m_Pose.rotation * FromEuler(degrees))); }

  // Components and messages.

  const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

  /// The first component of a class, or of one derived from it; null if there is none.
  template <class T>
  T* TryGet() const {
    for (const auto& component : m_Components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// Logs an error if there is none.
  template <class T>
  Ref<T> Get() const {
    T* found = TryGet<T>();
    if (!found) LogMissing(typeid(T));
    return found;
  }

  /// Adds a component with its default settings and runs its creation and enable hooks.
  template <class T>
  T& Add() {
    return static_cast<T&>(AddAndWake(std::make_unique<T>()));
  }

  /// Runs the message at once on every component that has it, active or not. Logs an error if none has.
  void Send(std::string_view message, const std::any& argument = {});
  /// False if no component has the message.
  bool SendOptional(std::string_view message, const std::any& argument = {});
  bool Answers(std::string_view message) const;

 private:
  friend class World;
  friend class TreeBuilder;

  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  Component& Attach(std::unique_ptr<Component> component);
  Component& AddAndWake(std::unique_ptr<Component> component);
  std::vector<Ref<Component>> ComponentsInTree() const;
  void CollectComponents(std::vector<Ref<Component>>& components) const;
  void RefreshActive();
  void RefreshActiveAndNotify();
  void MarkMoved();
  void LogMissing(const std::type_info& type) const;

  World& m_World;
  std::string m_Name;
  std::string m_Tag;
  int m_Layer = 0;
  bool m_ActiveSelf = true;
  bool m_Active = true;
  bool m_Destroyed = false;
  Pose m_Pose;
  mutable Mat4 m_WorldMatrix{1};
  mutable bool m_Moved = true;
  Object* m_Parent = nullptr;  ///< Null only for the world's own root.
  std::vector<std::unique_ptr<Object>> m_Children;
  std::vector<std::unique_ptr<Component>> m_Components;
};

}  // namespace tarnwick
