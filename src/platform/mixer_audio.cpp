#include "platform/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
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

/// Keeps a mixer channel to itself for as long as it lives, so that it can never touch a later sound.
class MixerVoice : public Voice {
 public:
  MixerVoice(std::set<int>& taken, Mix_Chunk* clip, float volume, bool loop) : m_Taken(taken) {
    while (!m_Taken.insert(m_Channel).second) ++m_Channel;
    if (m_Channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(m_Channel + 1);
    SetVolume(volume);
    Mix_PlayChannel(m_Channel, clip, loop ? kForever : 0);
  }

  ~MixerVoice() override {
    Mix_HaltChannel(m_Channel);
    m_Taken.erase(m_Channel);
  }

  void SetVolume(float volume) final {
    Mix_Volume(m_Channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  }
  bool IsPlaying() const override { return Mix_Playing(m_Channel) != 0; }

 private:
  std::set<int>& m_Taken;
  int m_Channel = 0;
};

class MixerAudio : public Audio {
 public:
  // Decoding the music when it starts would stall a frame, so every clip is decoded now.
  explicit MixerAudio(const fs::path& folder) {
    std::error_code noFolder;
    for (const fs::path& file : fs::recursive_directory_iterator(folder, noFolder))
      if (file.extension() == ".wav" || file.extension() == ".ogg")
        m_Clips[file.lexically_relative(folder).replace_extension()].reset(Mix_LoadWAV(file.c_str()));
  }

  ~MixerAudio() override {
    m_Clips.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::unique_ptr<Voice> Play(std::string_view clip, float volume, bool loop) override {
    const auto found = m_Clips.find(clip);
    if (found != m_Clips.end() && found->second)
      return std::make_unique<MixerVoice>(m_TakenChannels, found->second.get(), volume, loop);
    LogError("the sound \"{}\" is missing or unreadable", clip);
    return SilentAudio().Play(clip, volume, loop);
  }

 private:
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> m_Clips;
  std::set<int> m_TakenChannels;
};

}  // namespace

std::unique_ptr<Audio> OpenMixerAudio(const fs::path& folder) {
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) == 0)
    return std::make_unique<MixerAudio>(folder);
  LogWarning("playing without sound: {}", Mix_GetError());
  return std::make_unique<SilentAudio>();
}

}  // namespace tarnwick
