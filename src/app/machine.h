#pragma once

#include "app/launch.h"
#include "engine/services/services.h"
#include "platform/curl_web.h"
#include "platform/folder_files.h"
#include "platform/gettext_locale.h"
#include "platform/sqlite_preferences.h"
#include "platform/sqlite_save_store.h"

namespace tarnwick {

/// The services that are the same with and without a window.
class Machine {
 public:
  /// Makes the data folder if it is missing, and throws if it cannot.
  Machine(const Launch& launch, const std::filesystem::path& dataFolder);

  /// The whole table of services, given the four that differ.
  Services With(Display& display, Audio& audio, Browser& browser, Clock& clock);

 private:
  FolderFiles m_Files;
  SqliteSaveStore m_SaveStore;
  SqlitePreferences m_Preferences;
  GettextLocale m_Locale;
  std::unique_ptr<Typesetter> m_Typesetter;
  CurlWeb m_Web;
};

}  // namespace tarnwick
