#pragma once

#include "core/pressable.h"

namespace tarnwick {

/// The player's switch for all sound.
class MusicButton : public Pressable {
 public:
  void Describe(Description& d) override;

 private:
  void OnEnable() override { SetButtonImage(); }

  void SetButtonImage();
  void OnMusicButton();

  Ref<Object> m_OnImageObj;
  Ref<Object> m_OffImageObj;
};

/// Plays its object's sound source once, on its first frame.
class AudioSourcePlayController : public GameComponent {
 private:
  void Start() override { PlayOwnSound(); }
};

/// Plays its object's sound source, and removes the object when that has ended.
class AutoDestroyPlaySoundObject : public GameComponent {
 private:
  void Awake() override;
  void Start() override { m_OnPlay = PlayOwnSound(); }
  void Update(float seconds) override;

  Ref<AudioSource> m_AudioSource;
  bool m_OnPlay = false;
};

}  // namespace tarnwick
