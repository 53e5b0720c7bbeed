/*
 * Checks that templates survive packing unchanged, and that a packed file replaces the Lua sources
 * only while these are exactly the ones it was made from.
 */
#include "engine/content/packed_templates.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/value_packing.h"
#include "platform/folders.h"

namespace tarnwick {
namespace {

// Picks values that are easily lost: a string with a null byte inside, 16777217, which is 2^24 + 1
// and the first whole number that a float cannot hold, one table reached by two ways, and an empty
// table.
const LuaModules kModules{{"room", {"room.lua", R"(
  local pos = { 1.5, -2, 0.1 }
  return { templates = { Room = { name = "a\0b", active = false, seed = 16777217, { pos = pos }, { pos = pos }, {} } } }
)"}}};

Value Templates() { return LuaSandbox(kModules).Run("room", "templates"); }

TEST(PackingTest, GivesBackTheSameValueAndRefusesAnyPartOfIt) {
  const std::string bytes = Pack(Templates());
  EXPECT_EQ(Unpack(bytes).Hash(), Templates().Hash());
  EXPECT_EQ(Unpack(bytes)["Room"]["seed"].AsInt(), 16777217);
  // Runs from the empty string to one byte short of the whole.
  for (size_t size = 0; size < bytes.size(); ++size)
    EXPECT_THROW(Unpack(bytes.substr(0, size)), ContentError);
}

TEST(PackingTest, TemplatesStandInOnlyForTheSourcesThatTheyWereMadeFrom) {
  const TemporaryFolder assets;
  const std::filesystem::path file = assets.Path() / PackedTemplatesFile(kModules);
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, so the file is flushed and closed by the end of this statement.
  std::ofstream(file) << PackTemplates(kModules);
  EXPECT_EQ(Unpack(WithPackedTemplates(kModules, assets.Path())["room"].source).Hash(), Templates().Hash());

  LuaModules edited = kModules;
  // A trailing space leaves the templates as they were, but the source text differs, and that
  // alone must rule the packed file out.
  edited["room"].source += " ";
  EXPECT_FALSE(IsPacked(WithPackedTemplates(edited, assets.Path())["room"].source));
}

}  // namespace
}  // namespace tarnwick
