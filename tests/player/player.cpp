/*
 * Plays the game from outside, by taps and drags at points on the screen. Do brings the player
 * into the game, hands itself to the script of a step and checks that the step's event was set;
 * Finish repeats this with the hinted step until the end shows. Targets are looked up by a hit
 * test right before each tap, and the game is left to settle after it. What cannot be done ends in
 * a Stuck exception, so a test does not hang or go on from a wrong state.
 */
#include "player/player.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/items/item_cell.h"
#include "engine/scene/camera.h"
#include "player/screen_map.h"
#include "player/steps.h"
#include "ui/hints/hint_controller.h"
#include "units/numbered.h"
#include "units/stored_input.h"

namespace tarnwick {
namespace {

// Bounds the walks and the closing of boards, which could otherwise tap forever.
constexpr int kMostTapsOnAWalk = 200;

[[noreturn]] void GiveUp(const std::string& problem) {
  throw Stuck(fmt::format("on screen {}: {}", GameRecord::nowScreenNo, problem));
}

Ref<Object> CellOf(World& world, int itemNo) {
  for (const ItemCell* cell : world.All<ItemCell>()) {
    // A destroyed cell may still be listed, so it is passed over.
    if (cell->ItemNo() == itemNo && !cell->Self().IsDestroyed()) return cell->Self();
  }
  GiveUp(fmt::format("item {} is not in the bar", itemNo));
}

}  // namespace

void Player::Do(int eventNo) {
  const Step* step = FindStep(eventNo);
  if (!step) throw Stuck(fmt::format("no step sets event {}", eventNo));
  EnterGame();
  step->play(*this);
  if (!IsEventSet(eventNo)) GiveUp(fmt::format("step {} did not set its event", eventNo));
  CloseBoards();
}

int Player::HintedStep() {
  return m_Game.GetWorld().FindWithTag(Tag::kGameController)->Get<HintController>()->GetHintNo();
}

void Player::Finish() {
  const Ref<Object> clearLayer = m_Game.GetWorld().FindWithTag(Tag::kCanvasUI)->Find("ClearUIObj");
  while (!clearLayer->IsActive()) {
    EnterGame();
    Do(HintedStep());
  }
}

void Player::EnterGame() {
  m_Game.Settle();
  CloseBoards();
  // A cleared game is left first, as this may bring back screen 0, which the next line looks for.
  if (CanTap("ClearButtonObj/GoTitleButton")) Tap("ClearButtonObj/GoTitleButton");
  if (GameRecord::nowScreenNo != 0) return;
  if (GameRecord::saveGameOn == Const::SaveGame::DATA_NASHI) return Tap("StartButton");
  // With a save the load button may be out of reach until MoveButtonObject has been tapped.
  if (!CanTap("LoadButton")) Tap("MoveButtonObject");
  Tap("LoadButton");
}

void Player::CloseBoards() {
  for (int boards = 0; boards < kMostTapsOnAWalk; ++boards) {
    const auto closers = {"CloseButton", "HintCloseButton", "NoButton", "Group/ReturnButton"};
    // Searched again after each tap, because closing one board can uncover another.
    const auto closer = std::ranges::find_if(closers, [this](const char* name) { return CanTap(name); });
    if (closer == closers.end()) return;
    Tap(*closer);
  }
  GiveUp("a board does not close");
}

void Player::GoTo(int screenNo) {
  CloseBoards();
  ScreenMap map(m_Game.GetWorld().Content());
  for (int taps = 0; GameRecord::nowScreenNo != screenNo; ++taps) {
    const int from = GameRecord::nowScreenNo;
    const std::optional<std::string> tap = map.FirstTap(from, screenNo);
    if (!tap || taps == kMostTapsOnAWalk) GiveUp(fmt::format("there is no way to screen {}", screenNo));
    if (CanTap(*tap)) Tap(*tap);
    // The outcome is reported even if the tap was impossible or led nowhere. That lets FirstTap
    // answer differently in the next round instead of trying a blocked way until the limit.
    map.Learn(from, *tap, GameRecord::nowScreenNo);
  }
}

std::optional<Vec2> Player::Reach(std::string_view name) {
  // The slash makes the name match whole parts of the path: CloseButton does not find
  // HintCloseButton, while Group/ReturnButton spans two parts.
  const std::string ending = "/" + std::string(name);
  for (const Target& target : HitTest(m_Game.GetWorld()).Targets()) {
    if (target.point && target.path.ends_with(ending)) return m_Game.Flip(*target.point);
  }
  return std::nullopt;
}

Vec2 Player::MustReach(std::string_view name) {
  if (const std::optional<Vec2> point = Reach(name)) return *point;
  GiveUp(fmt::format("{} cannot be tapped", name));
}

void Player::TapAt(Vec2 point) {
  m_Game.Tap(point);
  m_Game.Settle();
}

void Player::Tap(std::string_view name, int times) {
  // The place is looked up for each tap, since the last one may have moved or hidden the target.
  for (int i = 0; i < times; ++i) TapAt(MustReach(name));
}

void Player::DragPart(std::string_view name, Vec3 to) {
  const Vec3 pixel = Camera::Main(m_Game.GetWorld())->WorldToScreen(to);
  m_Game.Drag(MustReach(name), m_Game.Flip(Vec2(pixel)));
  m_Game.Settle();
}

// The bar is scrolled from its one end to the other until the cell shows.
void Player::TapCell(int itemNo) {
  const Ref<Object> cell = CellOf(m_Game.GetWorld(), itemNo);
  // Goes to the left end first and then to the right. The number of entries in itemTBL bounds the
  // turns, and an arrow that cannot be tapped is left alone.
  for (const char* arrow : {"Lobj", "Robj"}) {
    for (size_t turns = 0; turns < GameRecord::itemTBL.size(); ++turns) {
      for (const Target& target : HitTest(m_Game.GetWorld()).Targets()) {
        // The part that takes the tap may be a child of the cell.
        if (target.point && target.object->IsWithin(*cell)) return TapAt(m_Game.Flip(*target.point));
      }
      if (CanTap(arrow)) Tap(arrow);
    }
  }
  GiveUp(fmt::format("the cell of item {} cannot be tapped", itemNo));
}

void Player::Select(int itemNo) {
  CloseBoards();
  // A cell that is already selected is not tapped, because another tap would open its close view,
  // as Zoom does on purpose.
  if (!IsItemSelected(itemNo)) TapCell(itemNo);
  if (!IsItemSelected(itemNo)) GiveUp(fmt::format("item {} cannot be selected", itemNo));
}

void Player::Zoom(int itemNo, int taps) {
  Select(itemNo);
  TapCell(itemNo);
  Tap("ItemButton", taps);
}

void Player::Take(int screenNo, int itemNo) {
  GoTo(screenNo);
  Tap(fmt::format("Take{}", itemNo));
}

void Player::Use(int screenNo, int itemNo) {
  GoTo(screenNo);
  Select(itemNo);
  Tap(fmt::format("Use{}", itemNo));
}

// Sets a row of buttons that each count up by one and wrap at limit. The taps follow from the
// stored value: with limit 10, from 8 to 1 takes (1 - 8 + 10) % 10 = 3 taps, over 9 and 0.
void Player::Enter(const std::string& key, std::string_view prefix, const std::vector<int>& answer,
                   int limit) {
  // Starts as zeros, for input that has not been stored yet. The second entry is tried when the
  // first does not load.
  std::vector<int> values(answer.size());
  if (!StoredInput{key, 1}.Load(values, limit)) StoredInput{key, 2}.Load(values, limit);
  for (int i = 0; i < std::ssize(answer); ++i)
    Tap(Numbered(prefix, i), (answer[i] - values[i] + limit) % limit);
}

void Player::Spell(const std::string& key, std::string_view word) {
  // The word must be in capitals: C becomes 2, and the wheel has 26 places.
  std::vector<int> letters;
  for (const char letter : word) letters.push_back(letter - 'A');
  Enter(key, "GrpButtonObj/Button", letters, 'Z' - 'A' + 1);
}

void Player::ReadBookUntil(int eventNo) {
  constexpr int kBook = 11;
  constexpr int kTapsToLastPage = 4;
  Zoom(kBook);
  // Stops as soon as the event is set. If it is still unset after four more taps, the check in Do
  // reports it.
  for (int taps = 0; taps < kTapsToLastPage && !IsEventSet(eventNo); ++taps) Tap("ItemButton");
}

// Sorts by swaps, from the first cell to the last, and repeats each swap in its own copy of the
// cells. To get from 2, 0, 1 to 0, 1, 2 it taps cells 1 and 0, which gives 0, 2, 1, and then cells
// 2 and 1. The wanted values other than empty must be present and distinct, because the search
// takes the first match.
void Player::Rearrange(std::string_view prefix, std::vector<int> cells, const std::vector<int>& wanted,
                       int empty) {
  for (int cell = 0; cell < std::ssize(cells); ++cell) {
    // A cell that should end up empty needs no move; it empties when its content is fetched for
    // another cell.
    if (cells[cell] == wanted[cell] || wanted[cell] == empty) continue;
    const int from = std::ranges::find(cells, wanted[cell]) - cells.begin();
    Tap(Numbered(prefix, from));
    Tap(Numbered(prefix, cell));
    std::swap(cells.at(from), cells[cell]);
  }
}

Object& Player::Room(std::string_view path) {
  return *m_Game.GetWorld().FindWithTag(Tag::kRoomController)->Find(path);
}

}  // namespace tarnwick
