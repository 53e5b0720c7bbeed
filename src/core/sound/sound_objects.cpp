/*
 * Switches all sound on or off from a button, and plays the sounds that belong to single objects.
 */
#include "core/sound/sound_objects.h"

#include "engine/audio/audio_source.h"

namespace tarnwick {

void MusicButton::Describe(Description& d) {
  d.Setting(FIELD(m_OnImageObj));
  d.Setting(FIELD(m_OffImageObj));
  d.Message(METHOD(SetButtonImage));
  d.Message(METHOD(OnMusicButton));
}

void MusicButton::SetButtonImage() {
  m_OnImageObj->SetActive(IsSoundOn());
  m_OffImageObj->SetActive(!IsSoundOn());
}

void MusicButton::OnMusicButton() {
  if (!BeginPress()) return;
  // Changed first, because the message and the images below both follow the new value through
  // IsSoundOn.
  GameRecord::soundOn = IsSoundOn() ? Const::Sound::SOUND_OFF : Const::Sound::SOUND_ON;
  SendTo(Tag::kAudioMixerController, IsSoundOn() ? "UnmuteSoundVolume" : "MuteSoundVolume");
  SetButtonImage();
  GameRecord::Store(Const::PlayerPrefsKey::SoundOn);
  EndPress();
}

void AutoDestroyPlaySoundObject::Awake() { m_AudioSource = Self().Get<AudioSource>(); }

void AutoDestroyPlaySoundObject::Update(float) {
  // Until Start has set m_OnPlay, silence does not count as the end of the sound, and if nothing
  // was played the object stays.
  if (m_OnPlay && !m_AudioSource->IsPlaying()) Self().Destroy();
}

}  // namespace tarnwick
