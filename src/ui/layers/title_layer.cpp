/*
 * Lays out the title from two tables and offers either the start or the continue button. The
 * layout is redone whenever the layer is enabled, and the menu row can also be redone by message.
 */
#include "ui/layers/title_layer.h"

#include "ui/layout.h"

namespace tarnwick {
namespace {

struct TitlePlace {
  std::string_view path;
  float y, tallY;
};

constexpr TitlePlace kTitlePlaces[] = {
    {"TitleUIDynamicCanvas/Title", 0, 5},
    {"TitleUIDynamicCanvas/Title/LogoImageJPN", 157, 100},
    {"TitleUIDynamicCanvas/Title/LogoImageENG", 157, 100},
    {"TitleUIDynamicCanvas/TitleButtonObj", -180, -250},
    {"TitleUIDynamicCanvas/TitleMenuButtonObj", -290, -350},
    {"TitleUIStaticCanvas/MyAdsBannerButton", 520, 470},
    {"TitleUIStaticCanvas/OrvaneBannerButton", -420, -500},
};

struct RowPlace {
  std::string_view name;
  float xOfThree, xOfFour;
};

// Three buttons stand 200 apart around the centre, and four stand 150 apart, from -225 to 225. The
// consent button has 225 in both columns because it is hidden in a row of three.
constexpr RowPlace kRowPlaces[] = {
    {"LanguageButton", -200, -225},
    {"HowToPlayButton", 0, -75},
    {"PrivacyPolicyButton", 200, 75},
    {"GDPRConsentFormButton", 225, 225},
};

}  // namespace

void TitleUIObj::Describe(Description& d) {
  d.Message(METHOD(SetTitleMunuButton));
  // Texts and logos follow the language by themselves.
  d.Message("SetLocalize", [] {});
}

void TitleUIObj::OnEnable() {
  for (const TitlePlace& place : kTitlePlaces)
    Place(Find(place.path), 0, IsTallLayout() ? place.tallY : place.y);
  SetTitleMunuButton();
}

void TitleUIObj::SetTitleMunuButton() {
  const Ref<Object> row = Find("TitleUIDynamicCanvas/TitleMenuButtonObj");
  const bool four = GameRecord::onDispConsentForm;
  row->Find("GDPRConsentFormButton")->SetActive(four);
  for (const RowPlace& place : kRowPlaces)
    Place(row->Find(place.name), four ? place.xOfFour : place.xOfThree, 0);
}

void TitleButtonObj::Awake() {
  m_StartButtonObj = Find("StartButton");
  m_LoadButtonObj = Find("LoadButton");
  m_MoveButtonObj = Find("MoveButtonObject");
}

void TitleButtonObj::OnEnable() {
  const bool saved = GameRecord::saveGameOn != Const::SaveGame::DATA_NASHI;
  // Without a saved game the switch is hidden as well, so the continue button cannot be reached.
  // With one, continue is offered first.
  OfferStart(!saved);
  m_MoveButtonObj->SetActive(saved);
}

void TitleButtonObj::OnMoveButton() {
  PlaySound("PlaySystemButtonTapSound");
  // The start button's own active flag is the record of what is on offer: if it is on, false is
  // passed and continue takes its place.
  OfferStart(!m_StartButtonObj->IsActiveSelf());
}

void TitleButtonObj::OfferStart(bool start) {
  m_StartButtonObj->SetActive(start);
  m_LoadButtonObj->SetActive(!start);
}

}  // namespace tarnwick
