#pragma once

#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/content/asset.h"

namespace tarnwick {

class Object;
class World;

/// Replaces the world's scene. A scene is a template; everything else that was made meanwhile goes with it.
class SceneLoader {
 public:
  /// The progress at which the scene has been read and only waits to be switched in.
  static constexpr float kRead = 0.9f;

  explicit SceneLoader(World& world) : m_World(world) {}

  /// Replaces the scene now. Throws ContentError.
  void Load(const Template& scene);
  /// Reads a share of the content every frame, and replaces the scene on the frame after the last.
  void LoadAsync(const Template& scene) { m_Loading = scene; }
  bool IsLoading() const { return m_Loading.has_value(); }
  /// From 0 up to kRead while loading, then 1.
  float Progress() const;

  /// Moves an object to the top of the world and lets it outlive its scene.
  void Preserve(Object& object);

  /// The world calls this once a frame.
  void Advance();

 private:
  World& m_World;
  std::optional<Template> m_Loading;
  std::vector<Ref<Object>> m_Kept;
};

}  // namespace tarnwick
