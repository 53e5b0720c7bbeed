/*
 * Checks an AudioSource against the sounds that the fake audio device reports, starting with
 * looping music that plays as the scene loads.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "support/test_scene.h"

namespace tarnwick {
namespace {

class AudioSourceTest : public testing::Test {
 protected:
  AudioSourceTest() { m_Scene.Load(); }

  TestScene m_Scene{R"(return { Scene = {
    { name = "Music", C.AudioSource { clip = "music", volume = 0.5, loop = true, playOnAwake = true } },
  } })"};
  FakeAudio& m_Audio = m_Scene.fakes.audio;
};

TEST_F(AudioSourceTest, AMutedSourcePlaysOnAndComesBackAtItsLatestVolume) {
  AudioSource& source = *m_Scene["Music"].Get<AudioSource>();
  source.SetMute(true);
  // Set while muted, the volume is remembered but not passed on: the device stays at 0 until the
  // mute is lifted.
  source.SetVolume(0.25f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(m_Audio.sounds.back()->volume, 0);
  source.SetMute(false);
  EXPECT_EQ(m_Audio.sounds.back()->volume, 0.25f);
}

TEST_F(AudioSourceTest, ANewClipOrDeactivationCutsTheSoundOff) {
  AudioSource& source = *m_Scene["Music"].Get<AudioSource>();
  source.SetClip({"tap"});
  source.Play();
  EXPECT_TRUE(m_Audio.IsPlaying("tap") && !m_Audio.IsPlaying("music"));
  m_Scene["Music"].SetActive(false);
  // Playing on an inactive object must not start the sound again.
  source.Play();
  EXPECT_FALSE(m_Audio.IsPlaying("tap"));
}

}  // namespace
}  // namespace tarnwick
