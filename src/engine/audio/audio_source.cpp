/*
 * Keeps at most one Voice: Play replaces it, disabling drops it, and changes of volume or mute
 * reach it while it lasts.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/services/services.h"

namespace tarnwick {

void AudioSource::Describe(Description& d) {
  d.Setting("clip", m_Clip);
  d.Setting("volume", m_Volume);
  d.Setting("mute", m_Mute);
  d.Setting("loop", m_Loop);
  d.Setting("playOnAwake", m_PlayOnAwake);
  d.Requires(m_Volume >= 0 && m_Volume <= 1, "the volume must be within 0 to 1");
}

void AudioSource::Play() {
  // Comes first, so the old sound ends even if there is no clip or the object is inactive.
  Stop();
  if (m_Clip && IsActive()) m_Voice = GetServices().audio.Play(m_Clip.name, HeardVolume(), m_Loop);
}

void AudioSource::SetVolume(float volume) {
  m_Volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  // m_Volume is left alone, so unmuting brings the old loudness back.
  m_Mute = mute;
  ApplyVolume();
}

void AudioSource::OnEnable() {
  if (m_PlayOnAwake) Play();
}

void AudioSource::ApplyVolume() {
  if (m_Voice) m_Voice->SetVolume(HeardVolume());
}

}  // namespace tarnwick
