#pragma once

#include "core/pressable.h"
#include "engine/canvas/slider.h"

namespace tarnwick {

class AudioMixerController;

/// The two volumes. They change as the sliders move, and are stored when the board closes.
class SoundBoard : public Pressable {
 public:
  void Describe(Description& d) override;

 private:
  void Start() override;
  AudioMixerController& Mixer() const;
  void OnValueChangeMusicSlider(const Ref<Slider>& slider);
  void OnValueChangeSoundSlider(const Ref<Slider>& slider);
  void OnCloseButton();

  Ref<Slider> m_MusicVolumeSlider, m_EffectVolumeSlider;
  Ref<Object> m_CloseImageObj;
};

}  // namespace tarnwick
