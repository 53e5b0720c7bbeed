/*
 * Writes a small content folder, runs check::FindFaults over it and compares the faults that come
 * back. A test passes one Lua node to FaultsOf, which splices it into a fixed room file beside the
 * objects that the node may refer to. Needy has settings for the different kinds of reference, so
 * that a node can break one at a time. The phrase test compiles its tables with msgfmt, which
 * therefore has to be on the path.
 */
#include "check/content_check.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/components.h"
#include "engine/services/locale.h"
#include "support/write_file.h"

namespace tarnwick {

/// Needs whatever its settings say.
class Needy : public Component {
 public:
  // The board, picture and phrase are references by the type of their field alone. The tag, path
  // and message are plain strings, which gain their meaning from the Sends call that ties them
  // together.
  void Describe(Description& d) override {
    d.Setting("tag", m_Tag);
    d.Setting("path", m_Path);
    d.Setting("message", m_Message);
    d.Setting("board", m_Board);
    d.Setting("picture", m_Picture);
    d.Setting("phrase", m_Phrase);
    d.Message("Ping", [] {});
    d.Sends(m_Tag, m_Path, m_Message);
  }

 private:
  std::string m_Tag, m_Path, m_Message;
  Template m_Board;
  Picture m_Picture;
  Phrase m_Phrase;
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ContentCheckTest : public testing::Test {
 protected:
  ContentCheckTest() { m_Classes.Add<Needy>(); }

  // Rewrites room.lua, so a call checks its own node only, while files written elsewhere in the
  // folder stay. Doubled braces come out of fmt as single ones, and the lone pair takes the node.
  // Hub itself has no component, only its child Ear does: "Ping" to Hub with the path "Ear" is
  // answered, and to Hub alone it is not.
  std::vector<std::string> FaultsOf(std::string_view node = "") {
    WriteFile(m_Launch.content / "room.lua", fmt::format(R"(return {{ templates = {{
      ManagerScene = {{ {{ name = "Hub", tag = "Hub", {{ name = "Ear", {{ class = "Needy" }} }} }} }},
      Other = {{ tag = "Unit", {{ class = "Needy" }} }},
      Board = {{ {} }},
    }} }})",
                                                         node));
    return check::FindFaults(m_Launch, m_Classes);
  }

  // Returns void because ASSERT_EQ leaves the function with a plain return. The entry with an
  // empty msgid is the gettext header, which declares the text to be UTF-8.
  void WriteTable(std::string_view area, std::string_view language, std::string_view text) {
    const auto table = m_Launch.content / "locale" / area / (std::string(language) + ".po");
    WriteFile(table, fmt::format("msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                                 "msgid \"hint\"\nmsgstr \"{}\"\n",
                                 text));
    // Named by language alone, so a table of a second area replaces the catalogue made from the
    // first.
    const auto catalogue = m_Launch.assets / "locale" / (std::string(language) + ".mo");
    // msgfmt does not make missing folders, so the file is first written empty to have its folder
    // there.
    WriteFile(catalogue, "");
    ASSERT_EQ(std::system(fmt::format("msgfmt -o '{}' '{}'", catalogue.string(), table.string()).c_str()), 0);
  }

  // Comes before m_Launch, whose paths are built from it: members are initialised in the order of
  // their declaration.
  TemporaryFolder m_Folder;
  Launch m_Launch{.content = m_Folder.Path() / "content", .assets = m_Folder.Path() / "assets"};
  ComponentRegistry m_Classes = GameComponents();
};

// Pictures and sounds are named without folder or extension, so "frame" is found as
// pictures/frame.png. Both files are empty, which shows that their presence is enough here. The
// phrase is left unset, and that is no fault either.
TEST_F(ContentCheckTest, PassesWhatResolves) {
  WriteFile(m_Launch.assets / "pictures/frame.png", "");
  WriteFile(m_Launch.assets / "sound/music.ogg", "");
  EXPECT_THAT(
      FaultsOf(
          R"({ class = "Needy", tag = "Hub", path = "Ear", message = "Ping", board = "Other", picture = "frame" },
                          { class = "Needy", tag = "Unit", message = "Ping" },
                          { class = "AudioSource", clip = "music" })"),
      IsEmpty());
}

TEST_F(ContentCheckTest, NamesEachFaultWithItsFileAndObject) {
  // In the fifth case Board takes the tag "Unit" as well. Other still answers "Ping", but Board
  // has its Needy on a child, so one object with the tag that does not answer is enough for a
  // fault.
  constexpr std::pair<const char*, const char*> kCases[]{
      {R"({ class = "Nonsense" })", "unknown component"},
      {R"({ class = "Needy", tag = "Nobody" })", "no object is tagged \"Nobody\""},
      {R"({ class = "Needy", tag = "Hub", path = "Eye" })", "no \"Eye\" below ManagerScene/Hub"},
      {R"({ class = "Needy", tag = "Hub", message = "Ping" })", "does not answer \"Ping\""},
      {R"(tag = "Unit", { name = "Button", { class = "Needy", tag = "Unit", message = "Ping" } })",
       "does not answer"},
      {R"({ class = "Needy", board = "x" })", "no template \"x\""},
      {R"({ class = "Needy", picture = "x" })", "no picture \"x\""},
      {R"({ class = "Needy", phrase = "x" })", "no phrase \"x\""},
      {R"({ class = "AudioSource", clip = "x" })", "no sound \"x\""},
      {R"({ class = "AudioSource", volume = 2 })", "within 0 to 1"},
  };
  // A single matcher in ElementsAre also demands that there is no second fault. The node sits
  // inside Board, hence the common start.
  for (const auto& [node, fault] : kCases)
    EXPECT_THAT(FaultsOf(node), ElementsAre(AllOf(HasSubstr("room.lua: Board"), HasSubstr(fault))));
}

TEST_F(ContentCheckTest, EveryPhraseIsOnceInEveryLanguageAndCanBeDrawn) {
  for (std::string_view language : kLanguages) WriteTable("menu", language, "Hint");
  EXPECT_THAT(FaultsOf(), IsEmpty());
  WriteTable("title", "de", "Tipp");
  // A private-use code point, which stands for no agreed character, so the fonts are expected to
  // lack it.
  WriteTable("menu", "ko", "\U0010FFF0");
  // An empty translation counts as a missing one, although the table has an entry for the phrase.
  WriteTable("menu", "ar", "");
  EXPECT_THAT(FaultsOf(), ElementsAre(HasSubstr("is also in"), HasSubstr("ko: \"hint\": no font"),
                                      HasSubstr("ar: \"hint\": the phrase is missing")));
}

}  // namespace
}  // namespace tarnwick
