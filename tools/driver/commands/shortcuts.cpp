// The commands that reach a state without playing up to it.

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "core/items/item_info.h"
#include "core/screens/panel_wall.h"
#include "devtools/checkpoints.h"
#include "devtools/test_skip_board.h"
#include "driver/commands.h"

namespace tarnwick::driver {
namespace {

constexpr int kLastScreen = 9999;

void RequireDebugMode() {
  if (!GameRecord::onDebugMode) throw std::runtime_error("this command needs --debug");
}

// ToNumber reads a float, so "3.0" and "1e2" pass as 3 and 100, while "2.5" is refused. A float
// holds whole numbers exactly up to 16777216, far above kLastScreen.
int ToInteger(const std::string& word, int least, int most) {
  const float number = ToNumber(word);
  if (number == std::floor(number) && number >= least && number <= most) return static_cast<int>(number);
  throw std::invalid_argument(fmt::format("{} is no whole number from {} to {}", word, least, most));
}

// All words are checked before the caller gets the list, so one bad number leaves the game record
// untouched.
std::vector<int> ToIntegers(const std::string& text, int least, int most) {
  std::vector<int> numbers;
  std::istringstream words(text);
  for (std::string word; words >> word;) numbers.push_back(ToInteger(word, least, most));
  return numbers;
}

/// As if the game were continued, but on this screen; on 0, the title is shown anew.
Json Resume(WindowlessGame& game, int screenNo) {
  World& world = game.GetWorld();
  world.FindWithTag(Tag::kUIController)->Send(screenNo == 0 ? "DispTitle" : "DispGameUI");
  if (screenNo != 0) world.FindWithTag(Tag::kPanelWall)->Send("OnScreenButton", screenNo);
  // The frame runs before the answer is given, so the next command starts after it.
  game.RunFrame();
  return {};
}

// All crystals share one cell of the bar, but each has its own itemInfo. Giving two of them raises
// crystalCount by two, up to kCrystalTotal, and asks for the shared cell at most once if the first
// request puts it into itemTBL.
void GiveItem(int itemNo) {
  const int cell = IsCrystal(itemNo) ? Const::Item::CRYSTAL_KANRI : itemNo;
  if (IsCrystal(itemNo)) GameRecord::crystalCount = std::min(GameRecord::crystalCount + 1, kCrystalTotal);
  GameRecord::itemInfo[itemNo] = Const::ItemInfo::GET_ITEM;
  if (std::ranges::count(GameRecord::itemTBL, cell) == 0) GetStateItem(cell);
}

}  // namespace

Json Checkpoint(WindowlessGame& game, const Arguments& arguments) {
  RequireDebugMode();
  const int checkpoint = ToInteger(arguments[0], 1, kCheckpointCount);
  game.GetWorld().FindWithTag(Tag::kUIController)->Send("DispTestSkipBoard");
  // back() needs at least one board, so the message that asks for it has to go first.
  game.GetWorld().All<TestSkipBoard>().back()->OnButtonProc(checkpoint);
  game.RunFrame();
  return {};
}

Json Jump(WindowlessGame& game, const Arguments& arguments) {
  RequireDebugMode();
  const int screenNo = ToInteger(arguments[0], 1, kLastScreen);
  // The range alone does not prove that a screen exists, so its template is looked up before
  // anything in the game changes.
  if (!game.GetWorld().Content().Find(ScreenTemplate(screenNo).name)) {
    throw std::invalid_argument(fmt::format("there is no screen {}", screenNo));
  }
  return Resume(game, screenNo);
}

Json Set(WindowlessGame& game, const Arguments& arguments) {
  RequireDebugMode();
  for (const int eventNo : ToIntegers(arguments[0], 0, kEventCount - 1))
    GameRecord::eventInfo[eventNo] = true;
  // Stored before Resume, which acts as if a saved game were continued.
  StoreAsSavedGame();
  return Resume(game, GameRecord::nowScreenNo);
}

Json Give(WindowlessGame& game, const Arguments& arguments) {
  RequireDebugMode();
  std::ranges::for_each(ToIntegers(arguments[0], 1, kItemCount - 1), GiveItem);
  StoreAsSavedGame();
  return Resume(game, GameRecord::nowScreenNo);
}

}  // namespace tarnwick::driver
