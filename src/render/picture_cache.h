#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "render/gl/texture.h"

namespace tarnwick {

/// The cooked pictures by name, each loaded when it is first drawn.
class PictureCache {
 public:
  /// A picture, and whether any of it lets the background through.
  struct Picture {
    Texture texture;
    bool hasAlpha = false;
  };

  explicit PictureCache(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

  /// For the canvas and for sprites: it ends at its edges. The empty name is plain white; so is a missing
  /// picture, which is logged once.
  const Texture& Get(std::string_view name) { return Load(m_Sprites, name, false).texture; }
  /// For models: it goes on beyond its edges.
  const Picture& GetTiled(std::string_view name) { return Load(m_Tiled, name, true); }

 private:
  using Pictures = std::map<std::string, Picture, std::less<>>;

  const Picture& Load(Pictures& pictures, std::string_view name, bool tiled);
  Bitmap Read(std::string_view name) const;

  std::filesystem::path m_Folder;
  Pictures m_Sprites;
  Pictures m_Tiled;
};

/// Whether the picture was drawn to let its background through.
bool HasAlpha(const Bitmap& bitmap);

/// Repeats along each axis on which the picture's opposite edges meet. Otherwise, as with noise, it is
/// mirrored, which leaves no seam.
Sampling TilingOf(const Bitmap& bitmap);

}  // namespace tarnwick
