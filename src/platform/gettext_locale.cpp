/*
 * Picks a language for the system's locale name and looks phrases up in compiled catalogues. The
 * constructor reads every catalogue that it finds, and LoadTable wraps each in a std::locale of
 * its own, so Find can ask any language without touching the global locale.
 */
#include "platform/gettext_locale.h"

#include <SDL.h>

#include <algorithm>
#include <boost/locale/gnu_gettext.hpp>

#include "platform/folder_files.h"
#include "platform/owned.h"

namespace tarnwick {
namespace {

namespace gettext = boost::locale::gnu_gettext;

constexpr std::array<std::string_view, 4> kTraditionalChineseMarks{"Hant", "TW", "HK", "MO"};

bool IsTraditionalChinese(std::string_view name) {
  const auto has = [name](std::string_view mark) { return name.find(mark) != name.npos; };
  // "Hans" outweighs a region: "zh-Hans-HK" is not traditional, though it contains "HK".
  return !has("Hans") && std::ranges::any_of(kTraditionalChineseMarks, has);
}

std::locale LoadTable(const std::string& catalogue) {
  gettext::messages_info info;
  info.language = kDefaultLanguage;
  info.encoding = "UTF-8";
  info.domains.emplace_back("tarnwick");
  // Boost wants a folder to search, but the callback hands it the catalogue whatever it asks for.
  info.paths.emplace_back(".");
  info.callback = [&](const std::string&, const std::string&) {
    return std::vector<char>(catalogue.begin(), catalogue.end());
  };
  // The locale takes ownership of the facet and deletes it with its last copy.
  return {std::locale::classic(), gettext::create_messages_facet<char>(info)};
}

}  // namespace

std::string LanguageForLocaleName(std::string_view name) {
  // "de_AT.UTF-8" becomes "de"; a name without a separator stays whole.
  const std::string_view language = name.substr(0, name.find_first_of("_-.@"));
  if (language == "zh") return IsTraditionalChinese(name) ? "zh-TW" : "zh-Hans";
  return std::string(std::ranges::count(kLanguages, language) > 0 ? language : kDefaultLanguage);
}

std::string PreferredLocaleName() {
  // SDL lists the locales by preference in a single block, so the first entry is the best and one
  // SDL_free releases them all.
  const Owned<SDL_Locale, SDL_free> best(SDL_GetPreferredLocales());
  if (!best || !best->language) return {};
  // Without a country this ends in an underscore, at which LanguageForLocaleName cuts anyway.
  return std::string(best->language) + "_" + (best->country ? best->country : "");
}

GettextLocale::GettextLocale(const std::filesystem::path& folder, std::string_view systemLocaleName)
    : m_SystemLanguage(LanguageForLocaleName(systemLocaleName)) {
  const FolderFiles files(folder);
  // The keys of m_Tables are views of these names, not copies.
  for (std::string_view language : kLanguages)
    if (const auto catalogue = files.Read(std::string(language) + ".mo"))
      m_Tables.emplace(language, LoadTable(*catalogue));
}

std::optional<std::string> GettextLocale::Find(std::string_view language, std::string_view key) const {
  const auto table = m_Tables.find(language);
  // The empty key would give the catalogue's header.
  if (table == m_Tables.end() || key.empty()) return std::nullopt;
  const auto& messages = std::use_facet<boost::locale::message_format<char>>(table->second);
  // An unknown key gives null rather than the key itself, so the caller can tell that a phrase is
  // missing.
  const char* phrase = messages.get(0, nullptr, std::string(key).c_str());
  return phrase ? std::optional<std::string>(phrase) : std::nullopt;
}

}  // namespace tarnwick
