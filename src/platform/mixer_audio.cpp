#include "platform/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/log.h"
#include "platform/owned.h"
#include "platform/silent_audio.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
/// Stands for the stream among the numbers of the channels.
constexpr int kStream = -1;

using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;
using Music = Owned<Mix_Music, Mix_FreeMusic>;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// Keeps a mixer channel to itself for as long as it lives, so that it can never touch a later sound.
class ChannelVoice : public Voice {
 public:
  ChannelVoice(std::set<int>& taken, Chunk clip, float volume, bool loop)
      : m_Taken(taken), m_Clip(std::move(clip)) {
    while (!m_Taken.insert(m_Channel).second) ++m_Channel;
    if (m_Channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(m_Channel + 1);
    SetVolume(volume);
    Mix_PlayChannel(m_Channel, m_Clip.get(), loop ? kForever : 0);
  }

  ~ChannelVoice() override {
    Mix_HaltChannel(m_Channel);
    m_Taken.erase(m_Channel);
  }

  void SetVolume(float volume) final { Mix_Volume(m_Channel, MixerVolume(volume)); }
  bool IsPlaying() const override { return Mix_Playing(m_Channel) != 0; }

 private:
  std::set<int>& m_Taken;
  Chunk m_Clip;
  int m_Channel = 0;
};

/// Decodes as it plays. The mixer has one stream, which this keeps to itself for as long as it lives.
class StreamVoice : public Voice {
 public:
  StreamVoice(std::set<int>& taken, Music music, float volume, bool loop)
      : m_Taken(taken), m_Music(std::move(music)) {
    m_Taken.insert(kStream);
    SetVolume(volume);
    Mix_PlayMusic(m_Music.get(), loop ? kForever : 0);
  }

  ~StreamVoice() override { m_Taken.erase(kStream); }

  void SetVolume(float volume) final { Mix_VolumeMusic(MixerVolume(volume)); }
  bool IsPlaying() const override { return Mix_PlayingMusic() != 0; }

 private:
  std::set<int>& m_Taken;
  Music m_Music;
};

class MixerAudio : public Audio {
 public:
  explicit MixerAudio(fs::path folder) : m_Folder(std::move(folder)) {}

  ~MixerAudio() override {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::unique_ptr<Voice> Play(std::string_view clip, float volume, bool loop) override {
    const fs::path file = FileOf(clip);
    if (Music music = TryStream(file))
      return std::make_unique<StreamVoice>(m_Taken, std::move(music), volume, loop);
    if (Chunk chunk{Mix_LoadWAV(file.c_str())})
      return std::make_unique<ChannelVoice>(m_Taken, std::move(chunk), volume, loop);
    LogError("the sound \"{}\" is missing or unreadable", clip);
    return SilentAudio().Play(clip, volume, loop);
  }

 private:
  fs::path FileOf(std::string_view clip) const {
    const fs::path wave = (m_Folder / clip).concat(".wav");
    return fs::exists(wave) ? wave : (m_Folder / clip).concat(".ogg");
  }

  // A wave is read in an instant, but decoding the whole music would stall the game for a second.
  Music TryStream(const fs::path& file) const {
    return Music(file.extension() == ".ogg" && !m_Taken.contains(kStream) ? Mix_LoadMUS(file.c_str())
                                                                          : nullptr);
  }

  fs::path m_Folder;
  std::set<int> m_Taken;
};

}  // namespace

std::unique_ptr<Audio> OpenMixerAudio(const fs::path& folder) {
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) == 0)
    return std::make_unique<MixerAudio>(folder);
  LogWarning("playing without sound: {}", Mix_GetError());
  return std::make_unique<SilentAudio>();
}

}  // namespace tarnwick
