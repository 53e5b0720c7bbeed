#include "render/picture_cache.h"

#include "engine/base/log.h"
#include "platform/png.h"

namespace tarnwick {
namespace {

/// Edges meet if they differ by less than this share of what any two parts of the picture differ by.
constexpr float kSeamTolerance = 0.4f;

int Difference(const Bitmap& bitmap, Size a, Size b) {
  int sum = 0;
  for (int c = 0; c < Bitmap::kChannels; ++c)
    sum += std::abs(bitmap.At(a.x, a.y)[c] - bitmap.At(b.x, b.y)[c]);
  return sum;
}

GLenum WrapAlong(const Bitmap& bitmap, int axis) {
  float seam = 0;
  float anywhere = 0;
  for (Size near(0); near[1 - axis] < bitmap.size[1 - axis]; ++near[1 - axis]) {
    Size far = near;
    far[axis] = bitmap.size[axis] - 1;
    seam += static_cast<float>(Difference(bitmap, near, far));
    anywhere += static_cast<float>(Difference(bitmap, near, Size(37, 59) * near[1 - axis] % bitmap.size));
  }
  return seam <= anywhere * kSeamTolerance ? GL_REPEAT : GL_MIRRORED_REPEAT;
}

}  // namespace

bool HasAlpha(const Bitmap& bitmap) {
  // The seams between a drawing's shapes let a little through, which nobody meant.
  constexpr int kNearlyOpaque = 160;
  for (size_t i = 3; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
    if (bitmap.pixels[i] < kNearlyOpaque) return true;
  }
  return false;
}

Sampling TilingOf(const Bitmap& bitmap) { return {true, WrapAlong(bitmap, 0), WrapAlong(bitmap, 1)}; }

const PictureCache::Picture& PictureCache::Load(Pictures& pictures, std::string_view name, bool tiled) {
  if (const auto known = pictures.find(name); known != pictures.end()) return known->second;
  const Bitmap bitmap = Read(name);
  const Sampling sampling = tiled ? TilingOf(bitmap) : Sampling{.mipmaps = true};
  return pictures.emplace(name, Picture{Texture(bitmap, sampling), HasAlpha(bitmap)}).first->second;
}

Bitmap PictureCache::Read(std::string_view name) const {
  if (!name.empty()) {
    if (auto bitmap = LoadPng(m_Folder / (std::string(name) + ".png"))) return std::move(*bitmap);
    LogError("There is no picture \"{}\"", name);
  }
  return {{1, 1}, {255, 255, 255, 255}};
}

}  // namespace tarnwick
