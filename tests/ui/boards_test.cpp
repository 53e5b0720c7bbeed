/*
 * Tests the boards that open over the title and the game: menu, links, sound, language and the
 * how-to-play pages. Each test boots the interface, presses real buttons and compares what is on
 * screen with what the fake services recorded. Preferences that matter at the start are set before
 * booting.
 */
#include "engine/canvas/placement.h"
#include "engine/canvas/text.h"
#include "interface_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class BoardsTest : public InterfaceTest {
 protected:
  void OpenFromMenu(std::string_view button) {
    Press(Menu("MenuButton"));
    Press(Board(button));
    // Holds for a button that opens another board in place of the menu, and also for a link that
    // leaves the menu up. A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(BoardCount(), 1);
  }
};

TEST_F(BoardsTest, TheMenuShowsTheVersionAndKeepsItsDeveloperButtonsForDebugMode) {
  BootIntoGame();
  // The menu is opened afresh for each mode, so one run sees the buttons of both.
  for (bool debug : {false, true}) {
    GameRecord::onDebugMode = debug;
    Press(Menu("MenuButton"));
    EXPECT_EQ(Board("Version").Get<Text>()->GetText(), "Ver.1.2.3 (45)");
    EXPECT_EQ(CanReach(Board("GrpDebugButton/TestSkipButton")), debug);
    EXPECT_EQ(CanReach(Board("SpecialThanksButton")), !debug);
    // The hint button lies outside the board and must be out of reach while the board is up.
    EXPECT_FALSE(CanReach(Menu("HintButton")));
    Press(Board("CloseButton"));
    EXPECT_EQ(BoardCount(), 0);
  }
}

TEST_F(BoardsTest, LinksOpenTheShippedPagesAndAskNoServer) {
  Boot();
  Press(Title("TitleMenuButtonObj/PrivacyPolicyButton"));
  Press(UI("TitleUIObj/TitleUIStaticCanvas/OrvaneBannerButton"));
  EXPECT_FALSE(UI("TitleUIObj/TitleUIStaticCanvas/MyAdsBannerButton").IsActive());
  Press(Title("TitleButtonObj/StartButton"));
  OpenFromMenu("PrivacyPolicyButton");
  // The link before this left the menu open, so its next button can be pressed directly.
  Press(Board("SpecialThanksButton"));
  Press(Board("OrvaneButton"));
  Press(Board("CloseButton"));
  EXPECT_EQ(BoardCount(), 0);
  // One address for each of four presses: the title's policy button, the banner, the menu's policy
  // button and the maker's button on the thanks board.
  EXPECT_THAT(fakes.browser.opened,
              ElementsAre("web/privacy.html", "web/maker.html", "web/privacy.html", "web/maker.html"));
  EXPECT_THAT(fakes.web.requested, testing::IsEmpty());
}

TEST_F(BoardsTest, AVolumeChangesAtOnceAndIsStoredOnClosing) {
  BootIntoGame();
  const float effects = GameRecord::effectVolume;
  OpenFromMenu("SoundButton");
  // Pulls the handle to the left edge of the screen, which is zero volume.
  DragTo(Board("MusicSlider"), {0, 600});
  EXPECT_EQ(GameRecord::musicVolume, 0);
  // The new volume is in force but not yet stored; closing the board does that.
  EXPECT_NE(fakes.saveStore.LoadFloat("MusicVolume"), 0);
  Press(Board("CloseButton"));
  EXPECT_EQ(fakes.saveStore.LoadFloat("MusicVolume"), 0);
  EXPECT_EQ(fakes.saveStore.LoadFloat("EffectVolume"), effects);
}

TEST_F(BoardsTest, APickedLanguageShowsAtOnceAndIsRemembered) {
  fakes.preferences.values["Language"] = "zh-CN";
  Boot();
  Press(Title("TitleMenuButtonObj/LanguageButton"));
  EXPECT_EQ(PictureOf(Board("CSButton/Marker")), "ui/checked");
  for (const auto& [button, code] :
       {std::pair<std::string, std::string>{"Arabic", "ar"}, {"CT", "zh-TW"}, {"Japanese", "ja"}}) {
    Press(Board(button + "Button"));
    EXPECT_EQ(fakes.preferences.Load("Language"), code);
    // FakeLocale has no phrases here and answers with language and key, so the title proves which
    // language was asked for.
    EXPECT_EQ(Board("Board/Title").Get<Text>()->GetText(), code + ":menu.language");
    EXPECT_EQ(PictureOf(Board(button + "Button/Marker")), "ui/checked");
    EXPECT_EQ(PictureOf(Board("CSButton/Marker")), "ui/unchecked");
    EXPECT_EQ(Title("Title/LogoImageJPN").IsActive(), code == "ja");
  }
}

TEST_F(BoardsTest, HowToPlayLeafsInARingAndSetsItsTextForTheLanguage) {
  fakes.preferences.values["Language"] = "ar";
  Boot();
  Press(Title("TitleMenuButtonObj/HowToPlayButton"));
  // The pages form a ring: left from page 1 shows page 5, and two steps right lead over page 1 to
  // page 2.
  Press(Board("LeftButton"));
  EXPECT_TRUE(Board("Page5").IsActive());
  Press(Board("RightButton"));
  Press(Board("RightButton"));
  const Object& text = Board("Page2/LocalizeObj/Text");
  EXPECT_TRUE(text.IsActive());
  EXPECT_EQ(text.LocalPosition(), Vec3(-122, 160, 0));
  EXPECT_EQ(text.Get<Text>()->Align(), TextAlign::Right);
  // 320 is the middle of the fake display, which is 640 wide. The text is aligned right, yet what
  // is visible of it stays centred.
  EXPECT_NEAR(PlacementOf(text).VisibleRect().Center().x, 320, 0.1);
}

TEST_F(BoardsTest, ADemonstrationLoopsAndStartsAfreshWhenItsPageReturns) {
  Boot();
  Press(Title("TitleMenuButtonObj/HowToPlayButton"));
  Press(Board("RightButton"));
  // The times add up from call to call: the checks fall 2.4, 2.7, 4.2, 6.2 and 10.7 seconds after
  // the first call begins. Both pictures are gone again at 6.2, and at 10.7 the second round shows
  // both.
  const auto stateAfter = [&](float seconds) {
    scene.Run(seconds);
    return std::pair(Board("Page2/Select").IsActive(), Board("Page2/OpenDoor").IsActive());
  };
  EXPECT_EQ(stateAfter(2.4f), std::pair(false, false));
  EXPECT_EQ(stateAfter(0.3f), std::pair(true, false));
  EXPECT_EQ(stateAfter(1.5f), std::pair(true, true));
  EXPECT_EQ(stateAfter(2.0f), std::pair(false, false));
  EXPECT_EQ(stateAfter(4.5f), std::pair(true, true));
  Press(Board("RightButton"));
  Press(Board("LeftButton"));
  // The same first two steps as above, which a demonstration that had merely carried on would not
  // be sure to match.
  EXPECT_EQ(stateAfter(2.4f), std::pair(false, false));
  EXPECT_EQ(stateAfter(0.3f), std::pair(true, false));
}

}  // namespace
}  // namespace tarnwick
