/*
 * Checks what the game keeps between runs and how it reacts to the screen and the sound settings.
 * The tests put values on the fixture's disk before Boot or Play, which copy them into the game,
 * and then read GameRecord, the fake store or the fake audio.
 */
#include "core/state/get_aspect.h"
#include "engine/scene/camera.h"
#include "small_game.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using StateTest = SmallGame;

TEST_F(StateTest, AFirstStartStoresOnlyTheVersionAndTheLanguage) {
  Boot();
  EXPECT_EQ(scene().fakes.saveStore.LoadInt("VersionNo"), GameRecord::versionNo);
  EXPECT_EQ(scene().fakes.preferences.Load("Language"), "en");
  for (const char* key : {"SoundOn", "SaveGameOn", "EventInfo", "Item"})
    EXPECT_FALSE(scene().fakes.saveStore.Find(key)) << key;
  EXPECT_THAT(GameRecord::coinStatus, ElementsAre(0, 1, 99, 3, 4, 5));
  EXPECT_TRUE(IsSoundOn());
}

// Each entry is wrong in its own way: a list with two bad items, a list filled with bad numbers, a
// single number where a list belongs, and numbers out of range. Of the items 12, -4 and 77 just
// the 12 survives, and a volume of 8 ends up as 1.
TEST_F(StateTest, DamagedValuesTakeTheirDefaultsAndTheVersionNeverFalls) {
  disk.StoreInt("VersionNo", 990);
  disk.StoreInts("Item", {12, -4, 77});
  disk.StoreInts("ItemInfo", std::vector(80, 7));
  disk.StoreInt("EventInfo", 1);
  disk.StoreInt("CrystalCount", -1);
  disk.StoreFloat("MusicVolume", 8);
  Boot();
  EXPECT_EQ(GameRecord::versionNo, 990);
  EXPECT_THAT(ItemsInBar(), ElementsAre(12));
  EXPECT_THAT(GameRecord::itemInfo, testing::Each(0));
  EXPECT_THAT(GameRecord::eventInfo, testing::Each(false));
  EXPECT_EQ(GameRecord::crystalCount, 0);
  EXPECT_EQ(GameRecord::musicVolume, 1);
}

TEST_F(StateTest, ANewGameForgetsTheProgressAndKeepsTheSettings) {
  disk.StoreFloat("EffectVolume", 0.25f);
  Play("");
  Give({12});
  SaveEvent(102);
  Tell("ApplicationController", "DeleteDataProc");
  // Drops whatever was not committed, so the checks below prove that both the deletion and the
  // kept volume reached the store.
  Kill();
  Boot();
  EXPECT_FALSE(IsEventSet(102));
  EXPECT_THAT(ItemsInBar(), ElementsAre());
  EXPECT_EQ(GameRecord::effectVolume, 0.25f);
}

TEST(AspectTest, SortsScreensIntoBands) {
  using enum AspectBand;
  // The band depends on the ratio of the sides, whichever way the screen is turned: 1536 by 2048
  // and 2048 by 1536 are both Band34. A ratio that fits no band falls back to Band916, as does
  // 1000 by 1350, whose 0.741 is not close enough to 0.75, and so does a width of zero.
  const std::pair<Size, AspectBand> cases[] = {
      {{1080, 1920}, Band916}, {{1536, 2048}, Band34},  {{2048, 1536}, Band34}, {{1640, 2360}, Band4159},
      {{640, 960}, Band23},    {{1125, 2436}, Band919}, {{1080, 2160}, Band12}, {{1080, 2400}, Band916},
      {{1000, 1350}, Band916}, {{0, 900}, Band916}};
  FakeDisplay display;
  for (const auto& [size, band] : cases) {
    display.size = size;
    EXPECT_EQ(GetAspect(display).Band(), band) << size.x << "x" << size.y;
  }
}

TEST_F(StateTest, AScreenOfNoBandGetsBarsAndFollowsAResize) {
  screenSize = {1080, 2400};
  Boot();
  const Camera& camera = *Camera::Main(scene().world);
  // The picture keeps 9:16, so a width of 1080 gives a height of 1920 and bars of (2400 - 1920) /
  // 2 = 240. On the square screen below the width is 900, which leaves 350 at either side.
  EXPECT_NEAR(camera.PixelRect().min.y, 240, 0.1);
  EXPECT_NEAR(camera.PixelRect().Extent().x, 1080, 0.1);
  scene().fakes.display.size = {1600, 1600};
  scene().RunFrames();
  EXPECT_NEAR(camera.PixelRect().min.x, 350, 0.1);
}

TEST_F(StateTest, TheMusicFadesOutAndComesBackAtItsOldVolume) {
  disk.StoreFloat("MusicVolume", 0.5f);
  Play("");
  FakeAudio& audio = scene().fakes.audio;
  EXPECT_FALSE(audio.IsPlaying("music"));
  Tell("GameController", "PlayMusic");
  // Sent directly, since Tell would settle the scene and so run the fade to its end before the
  // volume could be read halfway.
  Tagged("AudioMixerController").Send("FadeOutMusic");
  scene().Run(1.25f);
  EXPECT_NEAR(audio.sounds.back()->volume, 0.25f, 0.03f);
  scene().Settle();
  EXPECT_FALSE(audio.IsPlaying("music"));
  Tell("GameController", "PlayMusic");
  EXPECT_EQ(audio.sounds.back()->volume, 0.5f);
}

TEST_F(StateTest, TheSoundSwitchIsStoredAndSilencesObjects) {
  Play(R"(
    screens[220][1] = area(0, "MusicButton", "OnMusicButton", { m_OnImageObj = "On", m_OffImageObj = "Off" }, { name = "On" }, { name = "Off" })
    templates.Chime = { C.AudioSource { clip = "kiran" }, C.AutoDestroyPlaySoundObject {} })");
  const Ref<Object> heard = scene().world.Instantiate({"Chime"}, Room("."));
  scene().RunFrames(2);
  EXPECT_TRUE(heard);
  // Marks the chime as finished. It has to happen before the press, while the chime is still the
  // last sound in the list.
  scene().fakes.audio.sounds.back()->playing = false;
  Press(Area("MusicButton"));
  EXPECT_FALSE(heard);
  EXPECT_TRUE(Area("MusicButton/Off").IsActive());
  EXPECT_EQ(scene().fakes.saveStore.LoadInt("SoundOn"), 0);
  scene().world.Instantiate({"Chime"}, Room("."));
  scene().RunFrames(2);
  EXPECT_FALSE(scene().fakes.audio.IsPlaying("kiran"));
}

}  // namespace
}  // namespace tarnwick
