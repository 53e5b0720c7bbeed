/*
 * Connects two sliders to the music and effect volumes. Start sets the sliders from GameRecord,
 * each change goes to the mixer and back into GameRecord, and closing the board stores both
 * values.
 */
#include "ui/boards/sound_board.h"

#include "core/sound/audio_mixer_controller.h"

namespace tarnwick {

void SoundBoard::Describe(Description& d) {
  d.Setting(FIELD(m_MusicVolumeSlider));
  d.Setting(FIELD(m_EffectVolumeSlider));
  d.Setting(FIELD(m_CloseImageObj));
  d.Message(METHOD(OnValueChangeMusicSlider));
  d.Message(METHOD(OnValueChangeSoundSlider));
  d.Message(METHOD(OnCloseButton));
}

void SoundBoard::Start() {
  m_MusicVolumeSlider->SetValue(GameRecord::musicVolume);
  m_EffectVolumeSlider->SetValue(GameRecord::effectVolume);
}

AudioMixerController& SoundBoard::Mixer() const {
  return *FindWithTag(Tag::kAudioMixerController)->Get<AudioMixerController>();
}

void SoundBoard::OnValueChangeMusicSlider(const Ref<Slider>& slider) {
  Mixer().SetMusicVolume(slider->GetValue());
  // Only the record in memory follows the slider; storing waits for OnCloseButton, so a drag does
  // not store a value at every step.
  GameRecord::musicVolume = slider->GetValue();
}

void SoundBoard::OnValueChangeSoundSlider(const Ref<Slider>& slider) {
  Mixer().SetEffectVolume(slider->GetValue());
  GameRecord::effectVolume = slider->GetValue();
}

void SoundBoard::OnCloseButton() {
  CloseBoard(*m_CloseImageObj, {}, [] {
    GameRecord::Store(Const::PlayerPrefsKey::MusicVolume);
    GameRecord::Store(Const::PlayerPrefsKey::EffectVolume);
  });
}

}  // namespace tarnwick
