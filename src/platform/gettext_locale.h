#pragma once

#include <filesystem>
#include <locale>
#include <map>

#include "engine/services/locale.h"

namespace tarnwick {

/// The code in kLanguages for a locale name such as "de_AT.UTF-8" or "zh-Hant"; the default if there is none.
std::string LanguageForLocaleName(std::string_view name);

/// The name of the locale that the player likes best, or nothing if the system does not tell.
std::string PreferredLocaleName();

/// String tables from the compiled catalogues LANGUAGE.mo in one folder. A missing catalogue is an empty
/// table.
class GettextLocale : public Locale {
 public:
  GettextLocale(const std::filesystem::path& folder, std::string_view systemLocaleName);

  std::string SystemLanguage() const override { return m_SystemLanguage; }
  std::optional<std::string> Find(std::string_view language, std::string_view key) const override;

 private:
  std::string m_SystemLanguage;
  std::map<std::string_view, std::locale> m_Tables;
};

}  // namespace tarnwick
