/*
 * Hands out meshes by each model's placedHash, building those not kept and adding them to the
 * cache before the answer is read back from it.
 */
#include "render/mesh/mesh_library.h"

#include "engine/base/parallel.h"
#include "render/mesh/mesher.h"

namespace tarnwick {
namespace {

size_t BytesOf(const LitMesh& mesh) {
  size_t bytes = 0;
  for (const MeshPart& part : mesh)
    bytes += std::span(part.vertices).size_bytes() + std::span(part.indices).size_bytes();
  return bytes;
}

}  // namespace

std::vector<std::shared_ptr<const LitMesh>> MeshLibrary::Get(std::span<const Model* const> models) {
  std::vector<const Model*> missing(models.begin(), models.end());
  std::erase_if(missing, [&](const Model* model) { return m_Meshes.Find(model->placedHash) != nullptr; });
  // Each task writes only its own slot, and Get touches the cache only outside the parallel part,
  // so neither needs a lock here.
  std::vector<LitMesh> made(missing.size());
  InParallel(missing.size(), [&](size_t i) {
    made[i] = SplitIntoChunks(MeshModel(*missing[i], LoadBakedLight(m_Assets, *missing[i])));
  });
  for (size_t i = 0; i < missing.size(); ++i) {
    // Counted first, as the move empties the mesh.
    const size_t bytes = BytesOf(made[i]);
    m_Meshes.Add(missing[i]->placedHash, std::move(made[i]), bytes);
  }
  std::vector<std::shared_ptr<const LitMesh>> meshes;
  for (const Model* model : models) meshes.push_back(m_Meshes.Find(model->placedHash));
  return meshes;
}

}  // namespace tarnwick
