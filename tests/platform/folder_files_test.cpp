/*
 * Tests the file store, the PNG coding and the choice of addresses for the browser, each on a
 * temporary folder of its own. A full disk is imitated by the file size limit of FullDisk, which
 * ends with its block.
 */
#include "platform/folder_files.h"

#include <gtest/gtest.h>

#include "full_disk.h"
#include "platform/folders.h"
#include "platform/system_browser.h"
#include "support/strict_log.h"

namespace tarnwick {
namespace {

class FilesTest : public testing::Test {
 protected:
  StrictLog m_Log;
  TemporaryFolder m_Folder;
  FolderFiles m_Files{m_Folder.Path()};
};

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileAndNoLitter) {
  ASSERT_TRUE(m_Files.Write("ss1.png", "old"));
  {
    // The limit is 4 bytes, so the 16 of the new text cannot be written.
    const FullDisk full;
    EXPECT_FALSE(m_Files.Write("ss1.png", "a longer picture"));
  }
  EXPECT_EQ(m_Files.Read("ss1.png"), "old");
  m_Files.Delete("ss1.png");
  EXPECT_FALSE(m_Files.Exists("ss1.png") || m_Files.Read("ss1.png"));
  EXPECT_TRUE(std::filesystem::is_empty(m_Folder.Path()));
}

TEST_F(FilesTest, PngKeepsEveryByteAndRefusesWhatIsNoPicture) {
  // Two pixels, the first with an alpha of 4. Coding that multiplies colour by alpha would lose
  // its 1, 2, 3.
  const Bitmap picture{{1, 2}, {1, 2, 3, 4, 250, 251, 252, 255}};
  const std::string png = EncodePng(picture);
  EXPECT_EQ(DecodePng(png), picture);
  const std::string tooWide = EncodePng(Bitmap::Blank({9000, 1}));
  // Nothing at all, no PNG, a PNG cut off after 45 bytes, and a complete one that is 9000 pixels
  // wide.
  for (const std::string& bad : {std::string(), std::string("<html>"), png.substr(0, 45), tooWide})
    EXPECT_FALSE(DecodePng(bad)) << bad.size();
}

TEST_F(FilesTest, TheBrowserGetsOnlyWebAddressesAndShippedPages) {
  // run.sh exists, so it is refused for its kind and not because it is absent.
  ASSERT_TRUE(m_Files.Write("a b.html", "") && m_Files.Write("run.sh", ""));
  const SystemBrowser browser(m_Folder.Path());
  EXPECT_EQ(browser.UrlOf("https://example.org/?a;b"), "https://example.org/?a;b");
  EXPECT_EQ(browser.UrlOf("a b.html"), "file://" + canonical(m_Folder.Path()).string() + "/a%20b.html");
  for (const char* address : {"", "missing.html", "run.sh", "--help", "javascript:x"})
    EXPECT_FALSE(browser.UrlOf(address)) << address;
}

}  // namespace
}  // namespace tarnwick
