/*
 * Builds a graph of screens from the content's settings and searches it breadth first for the tap
 * that begins a shortest way. The constructor keeps a record for each entry named by the screen
 * prefix: ReadController adds the move buttons and the screens it goes on to by itself,
 * ReadTapAreas the areas of its whole object tree. FirstTap then works from these records alone,
 * including what Learn has overwritten in them.
 */
#include "player/screen_map.h"

#include <deque>

#include "engine/content/content_library.h"

namespace tarnwick {
namespace {

constexpr std::string_view kScreenPrefix = "Screen/Screen";

/// The ways that the code knows and the settings do not: by a message's name, or by a component's.
const std::multimap<std::string, int, std::less<>> kWaysInCode{
    {"Move3F", 300},  {"Move2F", 500},          {"Move1F", 700},          {"Agaru3F", 300},
    {"MoveB1F", 901}, {"OnHashigoScreen", 900}, {"OnHashigoScreen", 901}, {"OnHashigoScreen", 920}};

// A setting that is 0 or not a number adds nothing, so 0 can stand for "no screen".
void AddNumbers(const Value& settings, std::initializer_list<const char*> names, std::set<int>& screens) {
  for (const char* name : names) {
    if (settings[name].IsNumber() && settings[name].AsInt() != 0) screens.insert(settings[name].AsInt());
  }
}

// Looks up the fields' values, not their names. One value may open several ways: "OnHashigoScreen"
// adds 900, 901 and 920.
void AddWaysInCode(const Value& settings, std::set<int>& screens) {
  for (const auto& [name, value] : settings.Fields()) {
    if (!value.IsText()) continue;
    for (auto [way, end] = kWaysInCode.equal_range(value.AsText()); way != end; ++way)
      screens.insert(way->second);
  }
}

}  // namespace

ScreenMap::ScreenMap(ContentLibrary& content) {
  for (const auto& [name, entry] : content.All()) {
    if (!name.starts_with(kScreenPrefix)) continue;
    // "Screen/Screen300" gives 300. A name with no number after the prefix makes std::stoi throw.
    Screen& screen = m_Screens[std::stoi(name.substr(kScreenPrefix.size()))];
    for (const Value& settings : entry.root.components) ReadController(settings, screen);
    for (const Blueprint& child : entry.root.children) ReadTapAreas(child, screen);
  }
}

void ScreenMap::ReadController(const Value& settings, Screen& screen) {
  AddNumbers(settings, {"m_LeftScreenNo"}, screen.taps["MoveButtonObj/LeftButton"]);
  AddNumbers(settings, {"m_RightScreenNo"}, screen.taps["MoveButtonObj/RightButton"]);
  AddNumbers(settings, {"m_BackScreenNo", "m_EventBackScreenNo"}, screen.taps["MoveButtonObj/BackButton"]);
  AddNumbers(settings, {"m_OnMoveEndChangeScreenNo", "m_OnSwitchScreenNo", "m_OnSwitchBeforeEventScreenNo"},
             screen.goesOnTo);
  AddWaysInCode(settings, screen.goesOnTo);
}

void ScreenMap::ReadTapAreas(const Blueprint& object, Screen& screen) {
  for (const Value& settings : object.components) {
    // Areas of the same name on one screen share one set, since a tap can only be told apart by
    // name.
    std::set<int>& leadsTo = screen.taps[object.name];
    const std::string& kind = settings["class"].AsText();
    if (kind == "ScreenButton" || kind == "BackButton") {
      AddNumbers(
          settings,
          {"m_ScreenNo", "m_ChangeScreenNo", "m_ChangeScreenNo2", "m_ChangeScreenNo3", "m_EventScreenNo"},
          leadsTo);
    }
    AddNumbers(settings, {"m_MoveSereenNo"}, leadsTo);
    AddWaysInCode(settings, leadsTo);
  }
  for (const Blueprint& child : object.children) ReadTapAreas(child, screen);
}

// The insertion doubles as the mark of a visit, so screens that go on to each other do not recurse
// forever. Screens without a record are left out.
void ScreenMap::AddWithSequels(int screenNo, std::set<int>& screens) const {
  const auto screen = m_Screens.find(screenNo);
  if (screen == m_Screens.end() || !screens.insert(screenNo).second) return;
  for (const int sequel : screen->second.goesOnTo) AddWithSequels(sequel, screens);
}

std::optional<std::string> ScreenMap::FirstTap(int from, int to) const {
  // Holds each screen found with the tap that began the way to it, and so also serves as the set
  // of visited screens. If A leads from 1 to 2 and B from 2 to 3, screen 3 is stored with A.
  // Asking for the way from a screen to itself gives an empty name, not nullopt.
  std::map<int, std::string> firstTapTo{{from, ""}};
  for (std::deque<int> open{from}; !open.empty(); open.pop_front()) {
    const int here = open.front();
    if (here == to) return firstTapTo[here];
    if (!m_Screens.contains(here)) continue;
    for (const auto& [tap, targets] : m_Screens.at(here).taps) {
      std::set<int> reached;
      for (const int target : targets) AddWithSequels(target, reached);
      for (const int next : reached) {
        if (firstTapTo.try_emplace(next, here == from ? tap : firstTapTo[here]).second) open.push_back(next);
      }
    }
  }
  return std::nullopt;
}

}  // namespace tarnwick
