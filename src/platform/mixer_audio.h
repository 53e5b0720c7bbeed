#pragma once

#include <filesystem>
#include <memory>

#include "engine/services/audio.h"

namespace tarnwick {

/// Plays the clips in a folder through SDL_mixer. Without a sound device the result is silent.
std::unique_ptr<Audio> OpenMixerAudio(const std::filesystem::path& folder);

}  // namespace tarnwick
