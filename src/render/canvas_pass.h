#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/canvas/sprite.h"
#include "render/gl/geometry.h"
#include "render/gl/program.h"
#include "render/gpu.h"

namespace tarnwick {

/// Draws the sprites of a canvas over what is there. Neighbours with one texture and clip share a draw call.
class CanvasPass {
 public:
  explicit CanvasPass(Gpu& gpu);

  void Draw(std::span<const Sprite> sprites, Size screen);

 private:
  struct Batch {
    const Texture* texture = nullptr;
    Rect clip;
    size_t first = 0;
    size_t count = 0;
  };

  void Add(const Sprite& sprite);
  void AddPatch(const Sprite& sprite, const Patch& patch);
  void Flush(Size screen);
  const Texture& TextureOf(const Sprite& sprite);

  Gpu& m_Gpu;
  Program m_Program{"canvas"};
  Geometry m_Geometry;
  std::vector<Corner> m_Vertices;
  std::vector<Batch> m_Batches;
  /// Texts and photographs, each kept for as long as the scene keeps its bitmap.
  std::map<std::weak_ptr<const Bitmap>, Texture, std::owner_less<>> m_Bitmaps;
};

}  // namespace tarnwick
