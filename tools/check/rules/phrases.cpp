/*
 * Gathers the keys from the .po files below the locale folder, then looks up each key in each of
 * kLanguages and tests whether its text can be drawn. The keys of all languages are pooled first,
 * so a phrase that only one language has is noticed as missing from the others. Duplicates are
 * reported during the gathering.
 */
#include <fmt/core.h>

#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>

#include "check/rules.h"
#include "engine/services/services.h"

namespace tarnwick::check {
namespace {

namespace fs = std::filesystem;

// For each key, the file that holds it in each language.
using KeyFiles = std::map<std::string, std::map<std::string, std::string>>;

// A compiled catalogue cannot list its keys, so they are taken from its sources.
std::vector<std::string> KeysIn(const fs::path& table) {
  std::vector<std::string> keys;
  std::ifstream in(table);
  for (std::string line; std::getline(in, line);) {
    std::string word, key;
    std::istringstream(line) >> word >> std::quoted(key);
    // A .po file keeps its header under an empty msgid, which is no phrase.
    if (word == "msgid" && !key.empty()) keys.push_back(key);
  }
  return keys;
}

// The file's stem serves as its language. If a/fr.po and b/fr.po both hold a key, the second
// emplace under "fr" fails and first->second gives the earlier file. The same key in a/de.po is no
// duplicate.
void AddKeys(Survey& survey, const fs::path& table, KeyFiles& keys) {
  const std::string file = table.lexically_relative(survey.GetLaunch().content);
  for (const std::string& key : KeysIn(table))
    if (const auto [first, isNew] = keys[key].emplace(table.stem(), file); !isNew)
      survey.Report(file, fmt::format("the phrase \"{}\" is also in {}", key, first->second));
}

KeyFiles CollectKeys(Survey& survey) {
  KeyFiles keys;
  std::error_code noFolder;
  // Given the error code, a missing locale folder yields an empty range instead of an exception.
  for (const fs::path& file :
       fs::recursive_directory_iterator(survey.GetLaunch().content / "locale", noFolder))
    if (file.extension() == ".po") AddKeys(survey, file, keys);
  return keys;
}

bool CanDraw(Typesetter& typesetter, const std::string& text, std::string_view language) {
  const auto canDrawIn = [&](Typeface typeface) {
    return !typesetter.HasMissingGlyphs(text, {.typeface = typeface, .language = std::string(language)});
  };
  return canDrawIn(Typeface::Sans) && canDrawIn(Typeface::Serif);
}

void CheckPhrase(Survey& survey, std::string_view language, const std::string& key) {
  const Services& services = survey.GetWorld().GetServices();
  const std::string place = fmt::format("locale: {}: \"{}\"", language, key);
  const std::optional<std::string> text = services.locale.Find(language, key);
  if (!text) return survey.Report(place, "the phrase is missing");
  if (!CanDraw(services.typesetter, *text, language)) survey.Report(place, "no font has one of its glyphs");
}

}  // namespace

void CheckPhrases(Survey& survey) {
  for (const auto& [key, files] : CollectKeys(survey))
    for (std::string_view language : kLanguages) CheckPhrase(survey, language, key);
}

}  // namespace tarnwick::check
