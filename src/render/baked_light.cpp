/*
 * Stores baked light as five bytes per vertex, without header or count, in a file named after the
 * model's hash. Saving packs each value into a byte and loading reverses that, so both must keep
 * the same order of fields.
 */
#include "render/baked_light.h"

#include <fmt/core.h>

#include <array>
#include <fstream>

namespace tarnwick {
namespace {

using Record = std::array<char, 5>;

// A byte holds the square root, which keeps fine steps in the dark.
char Pack(float share) {
  // A share of 0.04 has the root 0.2 and is stored as 51; stored directly it would get only 10.
  // Values outside 0 to 1 are clamped.
  return static_cast<char>(std::lround(std::sqrt(glm::clamp(share, 0.0f, 1.0f)) * 255));
}

float Unpack(char byte) {
  // A plain char may be signed, so without the cast bytes above 127 would turn negative.
  const float root = static_cast<uint8_t>(byte) / 255.0f;
  return root * root;
}

}  // namespace

std::string BakedLightFile(const Model& model) {
  return fmt::format("light/{:016x}.light", model.placedHash);
}

std::vector<BakedLight> LoadBakedLight(const std::filesystem::path& assets, const Model& model) {
  std::ifstream in(assets / BakedLightFile(model), std::ios::binary);
  std::vector<BakedLight> light;
  // Stops at the first record that is not complete; a file that does not open yields no records.
  for (Record r; in.read(r.data(), r.size());) {
    light.push_back({{Unpack(r[0]), Unpack(r[1]), Unpack(r[2])}, Unpack(r[3]), Unpack(r[4])});
  }
  return light;
}

void SaveBakedLight(const std::vector<BakedLight>& light, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  for (const auto& [bounce, openness, lampsSeen] : light) {
    const Record record{Pack(bounce.r), Pack(bounce.g), Pack(bounce.b), Pack(openness), Pack(lampsSeen)};
    out.write(record.data(), record.size());
  }
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tarnwick
