#pragma once

#include <memory>
#include <string_view>

namespace tarnwick {

/// One playing of a clip. Destroying it stops the sound.
class Voice {
 public:
  virtual ~Voice() = default;

  /// From 0 to 1.
  virtual void SetVolume(float volume) = 0;
  virtual bool IsPlaying() const = 0;
};

/// The loudspeaker. The clip NAME is the asset sound/NAME.wav or sound/NAME.ogg.
class Audio {
 public:
  virtual ~Audio() = default;

  /// Always gives a voice. One that cannot be heard ends at once, unless it loops.
  virtual std::unique_ptr<Voice> Play(std::string_view clip, float volume, bool loop) = 0;
};

}  // namespace tarnwick
