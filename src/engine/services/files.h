#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bitmap.h"

namespace tarnwick {

/// The files in the game's own data folder, and the format that its pictures are kept in.
class Files {
 public:
  virtual ~Files() = default;

  /// The whole path, for the log.
  virtual std::string PathOf(std::string_view name) const = 0;
  virtual bool Exists(std::string_view name) const = 0;
  virtual std::optional<std::string> Read(std::string_view name) const = 0;
  /// Replaces the file as a whole. A failure is logged and leaves the old file as it was.
  [[nodiscard]] virtual bool Write(std::string_view name, std::string_view bytes) = 0;
  virtual void Delete(std::string_view name) = 0;

  virtual std::string EncodePng(const Bitmap& bitmap) const = 0;
  /// Nothing if the bytes are no PNG picture, or an absurdly large one.
  virtual std::optional<Bitmap> DecodePng(std::string_view bytes) const = 0;
};

}  // namespace tarnwick
