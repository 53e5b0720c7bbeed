/*
 * Turns taps on the title's buttons into messages for the hub, sent from the action handed to
 * Press.
 */
#include "ui/layers/title_buttons.h"

#include "engine/scene/world.h"

namespace tarnwick {
namespace {

constexpr Punch kLargeButton{.sound = "PlayTapSound", .size = 0.2f};
constexpr Punch kSmallButton{.sound = "PlayTapSound"};

}  // namespace

void WipeForNewGame(World& world) {
  // The deletion comes first, so that it cannot take away the mark stored below.
  world.FindWithTag(Tag::kApplicationController)->Send("DeleteDataProc");
  GameRecord::saveGameOn = Const::SaveGame::DATA_ARI;
  GameRecord::Store(Const::PlayerPrefsKey::SaveGameOn);
}

void StartButton::OnStartButton() {
  Press(Self(), kLargeButton, [this] {
    // With a saved game only the question board opens and nothing is wiped here. Otherwise the
    // wipe must precede StartNewGame, which starts play at once.
    if (GameRecord::saveGameOn != Const::SaveGame::DATA_NASHI) return SendToUI("DispNewGameKakuninBoard");
    WipeForNewGame(GetWorld());
    SendToUI("StartNewGame");
  });
}

void LoadGameButton::OnLoadGameButton() {
  Press(Self(), kLargeButton, [this] { SendToUI("StartLoadGame"); });
}

void HowToPlayButton::OnHowToPlayButton() {
  Press(*Find("Image"), kSmallButton, [this] { SendToUI("DispHowToPlayBoard"); });
}

void LanguageButton::OnLanguageButton() {
  Press(*Find("Image"), kSmallButton, [this] { SendToUI("DispLanguageBoard"); });
}

}  // namespace tarnwick
