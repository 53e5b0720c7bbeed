#pragma once

#include <array>

#include "core/game_component.h"
#include "engine/audio/audio_source.h"

namespace tarnwick {

/// Plays every sound effect, one at a time, on the message named after it. It also applies the sound switch
/// and the volumes to its own source and to the music's.
class AudioMixerController : public GameComponent {
 public:
  static constexpr size_t kEffectCount = 55;

  void Describe(Description& d) override;

  /// Neither touches the record.
  void SetMusicVolume(float volume) { m_MusicAudioSource->SetVolume(volume); }
  void SetEffectVolume(float volume) { m_AudioSource->SetVolume(volume); }

 private:
  void Awake() override;

  void DescribeEffects(Description& d);
  void InitSoundVolume();
  void MuteSoundVolume();
  void UnmuteSoundVolume();
  void SetMute(bool mute);
  void PlayEffect(const SoundClip& clip);
  void FadeOutMusic();
  Sequence CoFadeOutMusic();

  std::array<SoundClip, kEffectCount> m_Clips;
  Ref<AudioSource> m_MusicAudioSource;
  Ref<AudioSource> m_AudioSource;
};

}  // namespace tarnwick
