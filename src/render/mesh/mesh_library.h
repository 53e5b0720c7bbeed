#pragma once

#include <filesystem>
#include <map>

#include "engine/shapes/model.h"
#include "render/mesh/lit_mesh.h"

namespace tarnwick {

/// The meshes of models with their baked light, each made when it is first wanted.
class MeshLibrary {
 public:
  explicit MeshLibrary(std::filesystem::path assets) : m_Assets(std::move(assets)) {}

  const LitMesh& Get(const Model& model);

 private:
  std::filesystem::path m_Assets;
  std::map<uint64_t, LitMesh> m_Meshes;
};

}  // namespace tarnwick
