#include "render/mesh/mesh_library.h"

#include "render/mesh/mesher.h"

namespace tarnwick {

const LitMesh& MeshLibrary::Get(const Model& model) {
  const auto [entry, isNew] = m_Meshes.try_emplace(model.placedHash);
  if (isNew) entry->second = SplitIntoChunks(MeshModel(model, LoadBakedLight(m_Assets, model)));
  return entry->second;
}

}  // namespace tarnwick
