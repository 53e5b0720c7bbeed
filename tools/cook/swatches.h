#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/shapes/model.h"

namespace tarnwick::cook {

/// What the cooked pictures add to the look of the models that wear them.
class Swatches {
 public:
  explicit Swatches(const std::filesystem::path& assets) : m_Folder(assets / "pictures") {}

  /// Changes whenever one of the model's pictures does.
  uint64_t Stamp(const Model& model);
  /// The material's mean colour, linear, and how much it covers.
  Vec4 Mean(const Material& material);

 private:
  std::string Bytes(const std::string& picture) const;

  std::filesystem::path m_Folder;
  std::map<std::string, uint64_t> m_Stamps;
  std::map<std::string, Vec4> m_Means;
};

}  // namespace tarnwick::cook
