/*
 * Tests how locale names become languages and how phrases are read from a catalogue. The catalogue
 * is written as text and compiled with msgfmt, which has to be installed.
 */
#include "platform/gettext_locale.h"

#include <gtest/gtest.h>

#include "platform/folder_files.h"
#include "platform/folders.h"
#include "support/strict_log.h"

namespace tarnwick {
namespace {

TEST(GettextLocale, MapsLocaleNamesToLanguages) {
  // A script in the name outweighs the region: zh_HK gives zh-TW, but zh-Hans-HK gives zh-Hans.
  // kok_IN must not be taken for Korean because of its first two letters.
  constexpr std::pair<const char*, const char*> kCases[]{{"de_AT.UTF-8", "de"}, {"pt_BR", "pt"},
                                                         {"zh", "zh-Hans"},     {"zh_CN", "zh-Hans"},
                                                         {"zh_HK", "zh-TW"},    {"zh-Hant", "zh-TW"},
                                                         {"zh-TW", "zh-TW"},    {"zh-Hans-HK", "zh-Hans"},
                                                         {"kok_IN", "en"},      {"", "en"}};
  for (const auto& [name, language] : kCases) EXPECT_EQ(LanguageForLocaleName(name), language) << name;
}

TEST(GettextLocale, ReadsTheSelectedCatalogueAndReportsWhatItLacks) {
  StrictLog log;
  const TemporaryFolder folder;
  // The entry with the empty msgid is the header of a catalogue; it declares the charset of the
  // Japanese text.
  ASSERT_TRUE(FolderFiles(folder.Path()).Write("ja.po", R"(
    msgid ""
    msgstr "Content-Type: text/plain; charset=UTF-8\n"
    msgid "hint"
    msgstr "ヒント"
  )"));
  ASSERT_EQ(std::system(fmt::format("msgfmt -o '{0}/ja.mo' '{0}/ja.po'", folder.Path().string()).c_str()), 0);

  GettextLocale locale(folder.Path(), "ja_JP");
  locale.Select(locale.SystemLanguage());
  EXPECT_EQ(locale.Phrase("hint"), "ヒント");
  // A phrase the catalogue lacks comes back as its key and leaves one error.
  EXPECT_EQ(locale.Phrase("answer"), "answer");
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  locale.Select("tlh");
  EXPECT_EQ(locale.Language(), "en");
}

}  // namespace
}  // namespace tarnwick
