#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/bitmap.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"

namespace tarnwick {

/// How a picture meets a rectangle of another shape.
struct PictureFit {
  enum Mode { Stretch, KeepAspect, Sliced, Tiled };

  Mode mode = Stretch;
  Vec2 border{0};  ///< Sliced: the size of a corner, in canvas units. An axis with 0 is stretched whole.
  Vec2 slice{0};   ///< Sliced: the share of the picture that a corner takes.
  Vec2 tile{0};    ///< Tiled: the size of one copy, in canvas units. An axis with 0 is stretched whole.
};

/// A corner of a triangle on a canvas.
struct Corner {
  Vec2 position;
  Vec2 uv;  ///< (0, 0) is the picture's top left.
  Color color;
};

/// One picture that a canvas draws. It is valid until the scene next changes.
struct Sprite {
  std::string_view picture;              ///< Plain white when empty.
  std::shared_ptr<const Bitmap> bitmap;  ///< Drawn in place of the picture.
  PictureFit fit;
  Color color;
  Rect area;  ///< In the space that `toScreen` maps to pixels.
  Mat4 toScreen{1};
  Rect clip;                      ///< In pixels.
  std::vector<Corner> triangles;  ///< If there are any, they are drawn in place of the area.
};

/// A part of a sprite's area and the part of the picture on it. Both have y up.
struct Patch {
  Rect area;
  Rect source;  ///< Within 0 to 1.
};

/// Cuts an area into the patches that show a picture of this size in this fit.
std::vector<Patch> CutPatches(Rect area, const PictureFit& fit, Size pictureSize);

/// In pixels, the size of the whole picture as the sprite shows it at its most enlarged: a picture of this
/// size has all the detail that the screen can show of it. Infinite for triangles, whose mapping is their
/// own.
Vec2 ShownSize(const Sprite& sprite);

}  // namespace tarnwick
