/*
 * Plays the effects through this object's own source and controls the music source on the game
 * controller object. Awake must have found both sources before any message is handled. Each effect
 * is joined to its clip by its position in kEffects, from which the names of its setting and its
 * message are also built. Mute and volume are set separately on each source, and the values come
 * from GameRecord when InitSoundVolume runs.
 */
#include "core/sound/audio_mixer_controller.h"

namespace tarnwick {
namespace {

// "LockKey" stands for the setting m_LockKeySound and the message "PlayLockKeySound".
constexpr std::array<std::string_view, AudioMixerController::kEffectCount> kEffects{
    "Tap",           "TapSystemButton", "GetItem",        "ButtonTap",  "UnlockKey",       "LockKey",
    "BookTurnPage",  "OpenMemo",        "OpenShikake",    "OpenDoor",   "OpenHikidashi",   "OpenHirakido",
    "OpenBox",       "OpenShoji",       "SetParts",       "Switch",     "SetItem",         "DialSwitch",
    "OpenSlide",     "PutMetal",        "FireHibachi",    "NekoEye",    "DetekuruCrystal", "OpenMakimono",
    "BreakWall",     "Lever",           "OpenWallHiraki", "TurnBlock",  "OpenKamado",      "HokiTondeiku",
    "OpenWallSlide", "KoottaTower",     "Hashigo",        "AntenaOnpa", "Kiran",           "MagicPower",
    "DekitaHotcake", "KuzureruFloor",   "MoveTsubo",      "Hatena",     "ShotMagic",       "Odorokic",
    "HikaruSun",     "RopeAgaru",       "CrystalOku",     "Tameiki",    "YorokobuCake",    "TenmetsuCake",
    "OpenWall",      "UgokuIwa",        "OpenGlassSlide", "Kaidan",     "WareruWater",     "PutCoin",
    "Rift"};

// One step every 0.1 seconds takes off 0.02, so a fade from volume 0.5 needs about 25 steps, or
// 2.5 seconds.
constexpr float kFadeStep = 0.02f;
constexpr float kFadeStepSeconds = 0.1f;

// "Tap" gives "PlayTapSound". "TapSystemButton" is the exception: its message is
// "PlaySystemButtonTapSound", though its setting remains "m_TapSystemButtonSound".
std::string MessageOf(std::string_view effect) {
  return "Play" + std::string(effect == "TapSystemButton" ? "SystemButtonTap" : effect) + "Sound";
}

}  // namespace

void AudioMixerController::Describe(Description& d) {
  DescribeEffects(d);
  d.Message(METHOD(InitSoundVolume));
  d.Message(METHOD(MuteSoundVolume));
  d.Message(METHOD(UnmuteSoundVolume));
  d.Message(METHOD(FadeOutMusic));
  d.Message("SetMusicVolumeValue", this, &AudioMixerController::SetMusicVolume);
  d.Message("SetEffectVolumeValue", this, &AudioMixerController::SetEffectVolume);
}

void AudioMixerController::DescribeEffects(Description& d) {
  for (size_t i = 0; i < kEffectCount; ++i) {
    d.Setting("m_" + std::string(kEffects[i]) + "Sound", m_Clips[i]);
    // Captures the index rather than the clip, so the message plays whatever clip the slot holds
    // when it arrives.
    d.Message(MessageOf(kEffects[i]), [this, i] { PlayEffect(m_Clips[i]); });
    d.Requires(static_cast<bool>(m_Clips[i]), MessageOf(kEffects[i]) + " has no clip");
  }
}

void AudioMixerController::Awake() {
  m_MusicAudioSource = FindWithTag(Tag::kGameController)->Get<AudioSource>();
  m_AudioSource = Self().Get<AudioSource>();
}

// Must run after the record is loaded; ApplicationController::Start sends this message after
// DataLoadProc for that reason.
void AudioMixerController::InitSoundVolume() {
  SetMute(!IsSoundOn());
  SetMusicVolume(GameRecord::musicVolume);
  SetEffectVolume(GameRecord::effectVolume);
}

void AudioMixerController::MuteSoundVolume() {
  SetMute(true);
  m_MusicAudioSource->Stop();
}

void AudioMixerController::UnmuteSoundVolume() {
  SetMute(false);
  m_MusicAudioSource->Play();
}

void AudioMixerController::SetMute(bool mute) {
  m_MusicAudioSource->SetMute(mute);
  m_AudioSource->SetMute(mute);
}

void AudioMixerController::PlayEffect(const SoundClip& clip) {
  m_AudioSource->SetClip(clip);
  m_AudioSource->Play();
}

void AudioMixerController::FadeOutMusic() {
  // A muted source is left as it is, with no fade to run.
  if (!m_MusicAudioSource->IsMuted()) StartSequence(CoFadeOutMusic());
}

Sequence AudioMixerController::CoFadeOutMusic() {
  const float startVolume = m_MusicAudioSource->Volume();
  // The last step may overshoot: 0.05 goes to 0.03, 0.01 and then to zero or below, which ends the
  // loop. A volume that is 0 from the outset skips straight to the stop.
  while (m_MusicAudioSource->Volume() > 0) {
    SetMusicVolume(m_MusicAudioSource->Volume() - kFadeStep);
    co_await Seconds(kFadeStepSeconds);
  }
  m_MusicAudioSource->Stop();
  // Restored after the stop, so the jump back is not heard and the next Play starts at the former
  // volume.
  SetMusicVolume(startVolume);
}

}  // namespace tarnwick
