/*
 * Reads pictures into Bitmaps of four bytes a pixel and writes them as PNG, both through SDL
 * surfaces that free themselves; a failed read gives nothing, while a failed write throws.
 */
#include "render/png.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace tarnwick {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

}  // namespace

std::optional<Bitmap> LoadPng(const std::filesystem::path& file) {
  const Surface loaded = Own(IMG_Load(file.c_str()));
  // A failed load skips the conversion and passes null on, so that one check below catches both
  // failures.
  const Surface rgba =
      Own(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba) return std::nullopt;
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  return Bitmap{{rgba->w, rgba->h}, {pixels, pixels + static_cast<ptrdiff_t>(rgba->pitch) * rgba->h}};
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  // The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it.
  const Surface surface =
      Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.pixels.data()), bitmap.size.x,
                                             bitmap.size.y, 32, bitmap.RowBytes(), SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
  }
}

}  // namespace tarnwick
