#pragma once

#include <string>

namespace tarnwick {

enum class AssetKind { Template, Picture, Sound, Phrase };

/// The name of something in the content. As a setting, it tells the content check what must exist.
template <AssetKind Kind>
struct Asset {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Asset&) const = default;
};

using Template = Asset<AssetKind::Template>;
using Picture = Asset<AssetKind::Picture>;
using SoundClip = Asset<AssetKind::Sound>;
using Phrase = Asset<AssetKind::Phrase>;

}  // namespace tarnwick
