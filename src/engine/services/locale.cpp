/*
 * Selects a language and looks up its phrases.
 */
#include "engine/services/locale.h"

#include <algorithm>

#include "engine/base/log.h"

namespace tarnwick {

void Locale::Select(std::string_view language) {
  if (language == "zh-CN") language = "zh-Hans";
  const auto known = std::ranges::find(kLanguages, language);
  // Keeps the view from kLanguages, not the caller's, whose text may not live as long.
  m_Language = known != kLanguages.end() ? *known : kDefaultLanguage;
}

std::string Locale::Phrase(std::string_view key) const {
  if (auto phrase = Find(m_Language, key)) return *std::move(phrase);
  LogError("no phrase \"{}\" in the language {}", key, m_Language);
  return std::string(key);
}

}  // namespace tarnwick
