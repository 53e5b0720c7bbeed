#pragma once

#include <filesystem>
#include <span>

#include "engine/shapes/model.h"
#include "render/mesh/lit_mesh.h"
#include "render/recent_cache.h"

namespace tarnwick {

/// The meshes of models with their baked light, made when they are wanted and kept while there is room.
class MeshLibrary {
 public:
  explicit MeshLibrary(std::filesystem::path assets) : m_Assets(std::move(assets)) {}

  /// A mesh for each model. Those that are missing are made on all cores.
  std::vector<std::shared_ptr<const LitMesh>> Get(std::span<const Model* const> models);
  /// Whether a model's mesh is kept, so that getting it costs next to nothing.
  bool Has(const Model& model) const { return m_Meshes.Contains(model.placedHash); }
  void EndFrame() { m_Meshes.EndFrame(); }

 private:
  static constexpr size_t kBytes = 18 << 20;

  std::filesystem::path m_Assets;
  RecentCache<uint64_t, LitMesh> m_Meshes{kBytes};
};

}  // namespace tarnwick
