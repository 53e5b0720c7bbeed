#include "app/machine.h"

#include "platform/pango_typesetter.h"

namespace tarnwick {

Machine::Machine(const Launch& launch, const std::filesystem::path& dataFolder)
    : m_Files(dataFolder),
      m_SaveStore(dataFolder / "save.db"),
      m_Preferences(dataFolder / "preferences.db"),
      m_Locale(launch.assets / "locale", launch.localeName),
      m_Typesetter(MakePangoTypesetter()) {
  std::filesystem::create_directories(dataFolder);
  // The loading scene shows before the game has read the player's own choice.
  m_Locale.Select(m_Locale.SystemLanguage());
}

Services Machine::With(Display& display, Audio& audio, Browser& browser, Clock& clock) {
  return {display,       m_SaveStore, m_Preferences, audio,   m_Locale,
          *m_Typesetter, m_Web,       browser,       m_Files, clock};
}

}  // namespace tarnwick
