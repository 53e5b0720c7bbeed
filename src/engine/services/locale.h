#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

inline constexpr std::string_view kDefaultLanguage = "en";
inline constexpr std::array<std::string_view, 12> kLanguages{"en", "ja", "zh-Hans", "zh-TW", "es", "fr",
                                                             "de", "ru", "pt",      "it",    "ko", "ar"};

/// The string tables, one for each code in kLanguages.
class Locale {
 public:
  virtual ~Locale() = default;

  /// The code that suits the device's own language best.
  virtual std::string SystemLanguage() const = 0;
  /// The phrase in one language's table, if it is there.
  virtual std::optional<std::string> Find(std::string_view language, std::string_view key) const = 0;

  /// The selected code, which is always one of kLanguages.
  std::string_view Language() const { return m_Language; }
  /// A code without a table selects the default language.
  void Select(std::string_view language);
  /// The phrase in the selected language. A missing one is an error in the log, and reads as its key.
  std::string Phrase(std::string_view key) const;

 private:
  std::string_view m_Language = kDefaultLanguage;
};

}  // namespace tarnwick
