/*
 * Tests the save store and the preferences by writing through one object and reading through
 * another on the same path, so that the values have passed through the file. Open gives such a
 * second store. Further tests limit the size of files, replace the save with junk or write mangled
 * values, and check what survives.
 */
#include "platform/sqlite_save_store.h"

#include <gtest/gtest.h>

#include "full_disk.h"
#include "platform/folder_files.h"
#include "platform/folders.h"
#include "platform/sqlite_preferences.h"
#include "support/strict_log.h"

namespace tarnwick {
namespace {

class SaveStoreTest : public testing::Test {
 protected:
  SqliteSaveStore Open() const { return SqliteSaveStore(m_Path); }

  StrictLog m_Log;
  // The folder is declared before the path and the files, which are built from it.
  TemporaryFolder m_Folder;
  std::filesystem::path m_Path = m_Folder.Path() / "save.db";
  FolderFiles m_Files{m_Folder.Path()};
};

TEST_F(SaveStoreTest, EveryTypeComesBackAsItself) {
  SqliteSaveStore store = Open();
  store.StoreInt("int", -3);
  store.StoreFloat("whole", 1);
  store.StoreFloat("float", 0.3f);
  store.StoreFlags("flags", {true, false});
  store.StoreInts("ints", {1, 0});
  store.StoreInt("gone", 1);
  store.Delete("gone");

  const SqliteSaveStore later = Open();
  EXPECT_EQ(later.LoadInt("int"), -3);
  EXPECT_EQ(later.LoadFloat("whole"), 1.0f);
  EXPECT_EQ(later.LoadFloat("float"), 0.3f);
  EXPECT_EQ(later.LoadFlags("flags"), (std::vector{true, false}));
  EXPECT_EQ(later.LoadInts("ints"), (std::vector{1, 0}));
  // A value is given back just as the type it was stored as: 1.0 is not read as an int, nor the
  // ints 1 and 0 as flags.
  EXPECT_FALSE(later.Has("gone") || later.LoadInt("whole") || later.LoadFlags("ints"));
}

TEST_F(SaveStoreTest, TheStoresOfAFrameReachTheDiskTogether) {
  SqliteSaveStore store = Open();
  store.StoreInt("old", 1);
  store.BeginFrame();
  store.StoreInt("event", 1);
  store.Delete("old");
  EXPECT_EQ(store.LoadInt("event"), 1);
  // Within the frame the store already sees its own changes, while the file still holds the state
  // from before it. The commit brings the new value and the deletion at once.
  EXPECT_TRUE(Open().Has("old") && !Open().Has("event"));
  store.CommitFrame();
  EXPECT_TRUE(!Open().Has("old") && Open().Has("event"));
}

TEST_F(SaveStoreTest, AFailedWriteLeavesTheOldSaveAndIsMadeUpByTheNext) {
  SqliteSaveStore store = Open();
  store.StoreInt("crystals", 1);
  {
    const FullDisk full;
    store.StoreInt("crystals", 2);
  }
  EXPECT_TRUE(m_Log.HasLine("cannot write"));
  EXPECT_EQ(Open().LoadInt("crystals"), 1);
  // Storing another key also writes the 2 that failed before, since the store has kept it in
  // memory.
  store.StoreInt("other", 0);
  EXPECT_EQ(Open().LoadInt("crystals"), 2);
}

TEST_F(SaveStoreTest, EachUnreadableFileIsKeptAndTheGameStartsFresh) {
  for (const char* junk : {"first junk", "second junk"}) {
    // In the second round the junk replaces the good save of the first.
    ASSERT_TRUE(m_Files.Write("save.db", junk));
    Open().StoreInt("fresh", 1);
    EXPECT_TRUE(Open().Has("fresh"));
  }
  EXPECT_TRUE(m_Log.HasLine("cannot read"));
  // The copies are numbered, so the second does not overwrite the first.
  EXPECT_EQ(m_Files.Read("save.db.unreadable-1"), "first junk");
  EXPECT_EQ(m_Files.Read("save.db.unreadable-2"), "second junk");
}

TEST_F(SaveStoreTest, AMangledValueIsAbsentAndSparesTheRest) {
  // An unfinished list, a list of mixed types, and 2^32 + 1, which would turn into 1 if it were
  // cut to 32 bits. The good value beside them must still load.
  KeyValueFile(m_Path).Write({{"cut", "[1,"}, {"mixed", "[1,true]"}, {"huge", "4294967297"}, {"good", "7"}});
  const SqliteSaveStore store = Open();
  EXPECT_FALSE(store.Has("cut") || store.Has("mixed") || store.Has("huge"));
  EXPECT_EQ(store.LoadInt("good"), 7);
}

TEST_F(SaveStoreTest, PreferencesOutliveTheProgram) {
  SqlitePreferences(m_Path).Store("Language", "zh-TW");
  // The first object is gone by the end of its statement, so the value comes from the file.
  EXPECT_EQ(SqlitePreferences(m_Path).Load("Language"), "zh-TW");
}

}  // namespace
}  // namespace tarnwick
