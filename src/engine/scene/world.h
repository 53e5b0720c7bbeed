#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/canvas/pointer_router.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_loader.h"
#include "engine/time/tween_runner.h"

namespace tarnwick {

class ComponentRegistry;
class ContentLibrary;
struct Blueprint;

/// All objects, and the frame that drives them.
class World {
 public:
  static constexpr float kFixedStep = 1.0f / 50;
  /// A longer stall counts as this long.
  static constexpr float kLongestFrame = 0.1f;

  /// All three must outlive the world.
  World(Services& services, ContentLibrary& content, const ComponentRegistry& classes);
  ~World();

  /// Throws ContentError if a scene that is being loaded is faulty.
  void RunFrame(float seconds);
  /// Whether anything is under way that the player has to wait for.
  bool IsBusy() const;
  /// Game seconds since the world was made.
  double Time() const { return m_Time; }

  /// Takes effect at the start of the next frame.
  void QueuePointer(const PointerEvent& event) { m_Pointer.Queue(event); }
  /// In pixels from the bottom left.
  Vec2 PointerPosition() const { return m_Pointer.Position(); }
  Vec2 PointerPressStart() const { return m_Pointer.PressStart(); }

  Services& GetServices() const { return m_Services; }
  ContentLibrary& Content() const { return m_Content; }
  SequenceRunner& Sequences() { return m_Sequences; }
  TweenRunner& Tweens() { return m_Tweens; }
  SceneLoader& Scenes() { return m_Scenes; }

  /// The nameless object above all others.
  Object& Root() { return m_Root; }
  Object& CreateObject(std::string name);
  /// A copy of a template, awake and enabled. A missing or faulty one logs an error and gives nothing.
  Ref<Object> Instantiate(const Template& source, Object& parent);
  Ref<Object> Instantiate(const Template& source, Vec3 position, Vec3 euler);
  /// The same for a node within a template, copied as though it were a template of its own.
  Ref<Object> Instantiate(const Template& within, const Blueprint& node, Object& parent);

  /// The oldest object with the tag, active or not. Logs an error if there is none.
  Ref<Object> FindWithTag(std::string_view tag) const;
  Ref<Object> TryFindWithTag(std::string_view tag) const;
  std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) const;

  /// Every component of a class, active or not, oldest first. Holds until something is created or removed.
  template <class T>
  const std::vector<T*>& All() {
    std::any& cached = m_ByClass[typeid(T)];
    if (!cached.has_value()) {
      auto& list = cached.emplace<std::vector<T*>>();
      for (const Ref<Component>& component : m_Components) {
        if (T* found = dynamic_cast<T*>(component.Get())) list.push_back(found);
      }
    }
    return std::any_cast<const std::vector<T*>&>(cached);
  }

 private:
  friend class Component;
  friend class Object;
  friend class SceneLoader;
  friend class TreeBuilder;

  using ComponentList = std::vector<Ref<Component>>;

  Object& Build(const Template& source, Object& parent);
  Ref<Object> TryBuild(const Template& source, Object& parent);
  void AddTagged(Object& object);
  void Wake(const ComponentList& components);
  void WakeTree(Object& root) { Wake(root.ComponentsInTree()); }

  template <class Hook>
  void RunHooks(ComponentList& list, bool Component::*hasHook, Hook hook);
  void RunFixedSteps(float seconds);
  void RemoveAndStart();
  void RemoveDestroyed();
  void StartNew();

  Services& m_Services;
  ContentLibrary& m_Content;
  const ComponentRegistry& m_Classes;
  double m_Time = 0;
  double m_UnsteppedTime = 0;
  std::map<std::string, std::vector<Ref<Object>>, std::less<>> m_Tagged;
  std::unordered_map<std::type_index, std::any> m_ByClass;
  ComponentList m_Components, m_Unstarted, m_FixedUpdating, m_Updating, m_Animating;
  std::vector<Ref<Object>> m_Doomed;
  Object m_Root{*this, "", ""};
  SequenceRunner m_Sequences;
  TweenRunner m_Tweens;
  SceneLoader m_Scenes{*this};
  PointerRouter m_Pointer{*this};
};

}  // namespace tarnwick
