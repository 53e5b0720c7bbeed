/*
 * Tests playback with SDL's dummy driver and with a driver name that does not exist.
 * OpenWithDriver chooses the driver and makes a clip of 0.05 seconds with sox before it opens the
 * audio, as SDL reads the variable when its audio starts.
 */
#include "platform/mixer_audio.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/folders.h"
#include "support/strict_log.h"

namespace tarnwick {
namespace {

class AudioTest : public testing::Test {
 protected:
  std::unique_ptr<Audio> OpenWithDriver(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, true);
    const std::string command =
        fmt::format("sox -n '{}/beep.ogg' synth 0.05 sine 440", m_Folder.Path().string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return OpenMixerAudio(m_Folder.Path());
  }

  StrictLog m_Log;
  TemporaryFolder m_Folder;
};

TEST_F(AudioTest, AVoiceThatHasEndedCannotStopALaterOne) {
  const auto audio = OpenWithDriver("dummy");
  auto first = audio->Play("beep", 1, false);
  while (first->IsPlaying()) std::this_thread::yield();
  // With twenty loops one can land on the channel the ended voice had. Dropping that voice must
  // not silence it.
  std::vector<std::unique_ptr<Voice>> loops(20);
  for (auto& loop : loops) loop = audio->Play("beep", 1, true);
  first.reset();
  for (const auto& loop : loops) EXPECT_TRUE(loop->IsPlaying());

  EXPECT_FALSE(audio->Play("missing", 1, false)->IsPlaying());
  EXPECT_EQ(m_Log.TakeErrors().size(), 1u);
}

TEST_F(AudioTest, WithoutADeviceAClipStillEnds) {
  const auto audio = OpenWithDriver("absent");
  EXPECT_TRUE(m_Log.HasLine("without sound"));
  // A single clip counts as ended at once, so code that waits for its end goes on, while a loop
  // still counts as playing.
  EXPECT_FALSE(audio->Play("beep", 1, false)->IsPlaying());
  EXPECT_TRUE(audio->Play("beep", 1, true)->IsPlaying());
}

}  // namespace
}  // namespace tarnwick
