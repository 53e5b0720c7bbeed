#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace tarnwick {

class ContentLibrary;
struct Blueprint;
class Value;

/// Where the screens' buttons and tap areas may lead. It starts hopeful, taking every way for open whatever
/// the events are, and is corrected by what the player finds.
class ScreenMap {
 public:
  explicit ScreenMap(ContentLibrary& content);

  /// The name of what to tap first on the shortest way; nothing if no way is left.
  std::optional<std::string> FirstTap(int from, int to) const;
  void Learn(int from, const std::string& tap, int ledTo) { m_Screens[from].taps[tap] = {ledTo}; }

 private:
  struct Screen {
    std::map<std::string, std::set<int>> taps;
    std::set<int> goesOnTo;  ///< By itself.
  };

  static void ReadController(const Value& settings, Screen& screen);
  static void ReadTapAreas(const Blueprint& object, Screen& screen);
  void AddWithSequels(int screenNo, std::set<int>& screens) const;

  std::map<int, Screen> m_Screens;
};

}  // namespace tarnwick
