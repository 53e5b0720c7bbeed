/*
 * Shows the menu during play and routes its buttons. Most ways out are rows of one table, pairing
 * the button's message with the one sent to the UI; LeaveFor guards the press, plays the tap
 * sound, sends the message and destroys the board. The remaining buttons have handlers of their
 * own.
 */
#include "ui/boards/menu_board.h"

#include <fmt/core.h>

#include "ui/links/links.h"

namespace tarnwick {
namespace {

constexpr std::pair<const char*, const char*> kWaysOut[] = {
    {"OnGoTitleButton", "DispTitleFromMenu"},
    {"OnSoundButton", "DispSoundBoard"},
    {"OnHowToPlayButton", "DispHowToPlayBoard"},
    {"OnLanguageButton", "DispLanguageBoard"},
    {"OnSpecialThanksButton", "DispSpecialThanksBoard"},
};

constexpr int kIconCameraRow = 2000;

std::string VersionLine() {
  // The padding guarantees the three digits that are indexed below: 123 gives "Ver.1.2.3", and 7
  // becomes "007" and gives "Ver.0.0.7".
  const std::string digits = fmt::format("{:03}", GameRecord::versionNo);
  return fmt::format("Ver.{}.{}.{} ({})", digits[0], digits[1], digits[2], GameRecord::buildNo);
}

}  // namespace

void MenuBoard::Describe(Description& d) {
  d.Setting(FIELD(m_CloseImageObj));
  d.Setting(FIELD(m_VersionText));
  d.Setting(FIELD(m_GrpDebugButtonObj));
  // Capturing way by reference is sound because it refers to an element of the static table, which
  // outlives the loop and the board.
  for (const auto& way : kWaysOut) d.Message(way.first, [this, &way] { LeaveFor(way.second); });
  d.Message(METHOD(OnPrivacyPolicyButton));
  d.Message(METHOD(OnCloseButton));
  d.Message(METHOD(DestroyBoard));
  d.Message(METHOD(OnTestSkipButton));
  d.Message(METHOD(OnIconButton));
}

void MenuBoard::Awake() {
  m_VersionText->SetText(VersionLine());
  m_GrpDebugButtonObj->SetActive(GameRecord::onDebugMode);
  // Debug mode swaps this button for the debug group, so one of the two is shown at a time.
  Find("SpecialThanksButton")->SetActive(!GameRecord::onDebugMode);
}

void MenuBoard::LeaveFor(std::string_view message) {
  if (!BeginPress()) return;
  PlaySound("PlaySystemButtonTapSound");
  SendToUI(message);
  DestroyBoard();
}

void MenuBoard::OnPrivacyPolicyButton() { Links::Of(GetWorld()).Open(Links::Page::PrivacyPolicy); }

void MenuBoard::OnTestSkipButton() {
  SendToUI("DispTestSkipBoard");
  DestroyBoard();
}

void MenuBoard::OnIconButton() {
  SendToUI("UnDispMenuButton");
  HideMoveButtons();
  SendToUI("SetCameraPos", kIconCameraRow);
  const Ref<Object> moon = FindInRoom("vorn_moon");
  moon->SetActive(true);
  moon->SetLocalPose({{14.5f, 41.4f, 7.6f}, FromEuler({44.118f, 186.062f, 66.444f}), Vec3(5)});
  DestroyBoard();
}

}  // namespace tarnwick
