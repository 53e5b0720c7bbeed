#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/services/audio.h"

namespace tarnwick {

/// Plays one clip at a time. It falls silent when its object is deactivated or removed.
class AudioSource : public Component {
 public:
  void Describe(Description& d) override;

  /// Starts the clip from its beginning, cutting off whatever was playing.
  void Play();
  void Stop() { m_Voice.reset(); }
  /// A muted source plays on unheard.
  bool IsPlaying() const { return m_Voice && m_Voice->IsPlaying(); }

  /// This counts from the next Play on.
  void SetClip(SoundClip clip) { m_Clip = std::move(clip); }

  float Volume() const { return m_Volume; }
  /// Kept within 0 to 1.
  void SetVolume(float volume);
  bool IsMuted() const { return m_Mute; }
  void SetMute(bool mute);

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  float HeardVolume() const { return m_Mute ? 0 : m_Volume; }
  void ApplyVolume();

  SoundClip m_Clip;
  float m_Volume = 1;
  bool m_Mute = false;
  bool m_Loop = false;
  bool m_PlayOnAwake = false;
  std::unique_ptr<Voice> m_Voice;
};

}  // namespace tarnwick
