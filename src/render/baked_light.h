#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/shapes/model.h"

namespace tarnwick {

/// What the cooker worked out for one vertex. The defaults are those of a vertex in the open.
struct BakedLight {
  Vec3 bounce{0};       ///< Linear light that arrives from the scenery around it.
  float openness = 1;   ///< The share of the ambient light that reaches it.
  float lampsSeen = 1;  ///< The share of its area's point lights that reaches it.
};

/// Below the assets.
std::string BakedLightFile(const Model& model);

/// One for each vertex, in the order of the model's pieces and their meshes. Empty if it was not baked.
std::vector<BakedLight> LoadBakedLight(const std::filesystem::path& assets, const Model& model);

/// Throws std::runtime_error if the file cannot be written.
void SaveBakedLight(const std::vector<BakedLight>& light, const std::filesystem::path& file);

}  // namespace tarnwick
