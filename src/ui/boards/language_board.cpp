#include "ui/boards/language_board.h"

#include <algorithm>

#include "engine/services/services.h"

namespace tarnwick {
namespace {

/// What each of kLanguages is called in the names of its setting and its message.
constexpr std::array<std::string_view, kLanguages.size()> kButtonNames{
    "English", "Japanese", "CS",         "CT",      "Spanish", "French",
    "German",  "Russian",  "Portuguese", "Italian", "Korean",  "Arabic"};

}  // namespace

void LanguageBoard::Describe(Description& d) {
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    const std::string name(kButtonNames[i]);
    d.Setting("m_" + name + "ButtonImage", m_ButtonImages[i]);
    d.Message("On" + name + "Button", [this, i] { ChangeLanguage(kLanguages[i]); });
  }
  d.Setting(FIELD(m_CheckedSprite));
  d.Setting(FIELD(m_UnCheckedSprite));
  d.Setting(FIELD(m_CloseImageObj));
  d.Message(METHOD(OnCloseButton));
}

void LanguageBoard::ChangeLanguage(std::string_view code) {
  PlayTapSound();
  GameRecord::language = code;
  SaveLanguage();
  ChangeLocaleTask(code);
  DispCheck();
  SendToAll("TitleLocalize", "SetLocalize");
}

void LanguageBoard::SaveLanguage() {
  GetServices().preferences.Store(Const::PlayerPrefsKey::Language, GameRecord::language);
}

void LanguageBoard::ChangeLocaleTask(std::string_view code) { GetServices().locale.Select(code); }

// The locale knows which of the twelve stands in for a stored code that is none of them.
void LanguageBoard::DispCheck() {
  SetAllUnCheckedSprite();
  const auto shown = std::ranges::find(kLanguages, GetServices().locale.Language());
  m_ButtonImages.at(shown - kLanguages.begin())->SetPicture(m_CheckedSprite);
}

void LanguageBoard::SetAllUnCheckedSprite() {
  for (const Ref<Image>& marker : m_ButtonImages) marker->SetPicture(m_UnCheckedSprite);
}

}  // namespace tarnwick
