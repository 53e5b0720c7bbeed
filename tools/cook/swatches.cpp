/*
 * Hashes and averages the PNG files behind a model's materials. Both results are kept by picture
 * name for the life of the object, so a file that changes later is not read again.
 */
#include "cook/swatches.h"

#include <fstream>
#include <sstream>

#include "engine/base/hash.h"
#include "platform/png.h"

namespace tarnwick::cook {
namespace {

// Squaring stands in for the sRGB curve: 0.5 becomes 0.25. Alpha is no colour and stays as it is.
Vec4 Linear(Color color) { return {color.r * color.r, color.g * color.g, color.b * color.b, color.a}; }

// Without a bitmap the mean is opaque white, so that Mean gives the material's colour alone.
Vec4 MeanOf(const std::optional<Bitmap>& bitmap) {
  if (!bitmap) return Vec4(1);
  glm::dvec4 sum(0);
  for (size_t i = 0; i < bitmap->pixels.size(); i += Bitmap::kChannels) {
    const uint8_t* pixel = &bitmap->pixels[i];
    sum += Linear(Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]));
  }
  return sum / static_cast<double>(bitmap->size.x * bitmap->size.y);
}

}  // namespace

uint64_t Swatches::Stamp(const Model& model) {
  Hasher stamp;
  for (const Piece& piece : model.pieces) {
    const auto [entry, isNew] = m_Stamps.try_emplace(piece.material->picture);
    if (isNew) entry->second = Hasher().AddBytes(Bytes(entry->first)).Result();
    stamp.Add(entry->second);
  }
  return stamp.Result();
}

Vec4 Swatches::Mean(const Material& material) {
  const auto [entry, isNew] = m_Means.try_emplace(material.picture);
  if (isNew) entry->second = MeanOf(DecodePng(Bytes(entry->first)));
  return entry->second * Linear(material.color);
}

std::string Swatches::Bytes(const std::string& picture) const {
  std::ostringstream bytes;
  // A file that cannot be opened gives an empty string here, not an error.
  bytes << std::ifstream(m_Folder / (picture + ".png"), std::ios::binary).rdbuf();
  return bytes.str();
}

}  // namespace tarnwick::cook
