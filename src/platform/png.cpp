/*
 * Turns bitmaps into PNG bytes and back, in memory or through a file. Both ways of decoding wrap
 * their source in an SDL stream and meet in Decode, which gives nothing if the stream did not
 * open, a side is too long or the decoder gives up. SavePng writes out what EncodePng returns.
 */
#include "platform/png.h"

#include <SDL_image.h>

#include <fstream>
#include <stdexcept>

#include "platform/surface.h"

namespace tarnwick {
namespace {

constexpr uint32_t kLongestSide = 8192;
constexpr int kSizeOffset = 16;

using Stream = Owned<SDL_RWops, SDL_RWclose>;

// A few bytes can claim gigabytes of pixels, so the header is read before the decoder is.
bool HasSaneSize(SDL_RWops* png) {
  // A PNG starts with an 8-byte signature, then the length and name of its header chunk at 4 bytes
  // each, so the width stands at byte 16 and the height follows it.
  SDL_RWseek(png, kSizeOffset, RW_SEEK_SET);
  const bool sane = SDL_ReadBE32(png) <= kLongestSide && SDL_ReadBE32(png) <= kLongestSide;
  // The decoder reads from the current position, so the stream has to be back at its start.
  SDL_RWseek(png, 0, RW_SEEK_SET);
  return sane;
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

std::optional<Bitmap> Decode(const Stream& stream) {
  if (!stream || !HasSaneSize(stream.get())) return std::nullopt;
  const Surface decoded(IMG_LoadPNG_RW(stream.get()));
  if (!decoded) return std::nullopt;
  Bitmap bitmap = Bitmap::Blank({decoded->w, decoded->h});
  // Copies alpha as it is, where blending would mix the picture with the blank bitmap.
  SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(decoded.get(), nullptr, SurfaceOver(bitmap).get(), nullptr);
  return bitmap;
}

}  // namespace

std::string EncodePng(const Bitmap& bitmap) {
  std::string bytes;
  SDL_RWops stream{.write = AppendToString};
  stream.hidden.unknown.data1 = &bytes;
  // An empty bitmap gives an empty string. The stream is a local variable, so SDL_image must not
  // close it.
  if (!bitmap.IsEmpty()) IMG_SavePNG_RW(SurfaceOver(bitmap).get(), &stream, false);
  return bytes;
}

std::optional<Bitmap> DecodePng(std::string_view bytes) {
  return Decode(Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))));
}

std::optional<Bitmap> LoadPng(const std::filesystem::path& file) {
  return Decode(Stream(SDL_RWFromFile(file.c_str(), "rb")));
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  if (!(out << EncodePng(bitmap) << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tarnwick
