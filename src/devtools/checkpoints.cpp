/*
 * Brings the record to the state of a game played up to a chosen step, by running a table of
 * presets from the first row on. Each row holds only what its own stretch changes, so it makes
 * sense only on top of the rows before it. Nothing is reset beforehand: what the record already
 * holds stays unless a row overwrites it. The changes are made in memory, apart from the coin
 * tray, which is stored at once; StoreAsSavedGame then writes out the events, the items, the bar
 * and the crystal count.
 */
#include "devtools/checkpoints.h"

#include <algorithm>
#include <optional>

#include "core/state/game_record.h"

namespace tarnwick {
namespace {

using Numbers = std::initializer_list<int>;

/// What the stretch of play up to a checkpoint adds. The label names the step that comes next.
struct Preset {
  std::string_view label;
  Numbers events;
  // Marked as got and put into the bar.
  Numbers taken;
  // Marked as got, but given no slot in the bar.
  Numbers crystalsFound;
  Numbers usedUp;
  // Leaves the bar as a used-up item does, but with a state of its own.
  Numbers putDown;
  // The count after the stretch, not an amount to add. Without a value the count stays as it was.
  std::optional<int> crystalCount;
  // The whole tray in order of its places; an empty list leaves the tray alone.
  Numbers coinTray;
};

// Item 0 comes and goes along the rows: the sixth takes it with a crystal count of 1, the seventh
// raises the count to 3, and the eighth uses the item up and sets the count to 0. A row too many
// fails to compile, while one too few leaves a blank row at the end.
const Preset kPresets[kCheckpointCount] = {
    {.label = "はじめから", .crystalCount = 0},
    {.label = "クリスタル\nを使う4F", .events = {1, 2}},
    {.label = "高さ合わせ\n壁画", .events = {3, 4}, .usedUp = {0}, .crystalCount = 0},
    {.label = "3階に移動", .events = {5, 6}},
    {.label = "スライド\n色合わせ", .events = {7}},
    {.label = "クリスタル\nを集める3F",
     .events = {10, 11, 12},
     .taken = {0},
     .crystalsFound = {2},
     .crystalCount = 1},
    {.label = "クリスタル\nを使う3F",
     .events = {13, 14, 57, 99, 119, 120},
     .taken = {33},
     .crystalsFound = {3, 4},
     .usedUp = {34},
     .crystalCount = 3},
    {.label = "回転入力\nスカラベ", .events = {15, 16, 17, 18}, .usedUp = {0}, .crystalCount = 0},
    {.label = "並び替え\n数字", .events = {19, 20, 21, 22}},
    {.label = "ローマ字\nCOBRA", .events = {23, 24}, .taken = {11}},
    {.label = "クリスタル\nを集める2F",
     .events = {25, 26, 27, 84},
     .taken = {0},
     .crystalsFound = {5},
     .crystalCount = 1},
    {.label = "クリスタル\nを使う2F",
     .events = {28, 29, 121, 122, 123},
     .crystalsFound = {6, 7},
     .usedUp = {33, 35},
     .crystalCount = 3},
    {.label = "1階に移動", .events = {30, 31, 32, 33}, .usedUp = {0}, .crystalCount = 0},
    {.label = "ローマ字\nHORUS", .events = {34}},
    {.label = "色入力\nネコ置物",
     .events = {35, 36, 40, 116},
     .taken = {0},
     .crystalsFound = {8},
     .crystalCount = 1},
    {.label = "クリスタル\nを集める1F", .events = {37, 38, 41, 42}, .crystalsFound = {9}, .crystalCount = 2},
    {.label = "クリスタル\nを使う1F",
     .events = {43, 124, 125},
     .crystalsFound = {10},
     .usedUp = {36},
     .crystalCount = 3},
    {.label = "ボタン押し\n左右", .events = {44, 45, 46, 47}, .usedUp = {0}, .crystalCount = 0},
    {.label = "数字入力\nプレート", .events = {49, 50}, .taken = {12}},
    {.label = "3階に移動\nロープ", .events = {48, 51, 52, 53}, .taken = {13}, .usedUp = {12}},
    {.label = "並び替え\n本", .events = {54, 55}, .usedUp = {13}},
    {.label = "地下室に\n移動", .events = {56, 58, 59, 72, 110, 111, 112}, .taken = {14, 19}, .usedUp = {11}},
    {.label = "たいまつ\nを使う", .events = {60, 61, 62, 129}, .usedUp = {15}},
    {.label = "図形入力", .events = {63, 117, 126}, .usedUp = {14}, .putDown = {30}},
    {.label = "数字入力\nカギ", .events = {64, 65, 66}, .taken = {16}},
    {.label = "図形入力\n惑星", .events = {67, 113, 118}, .usedUp = {16}},
    {.label = "ツボを\n集める", .events = {68, 69, 70, 71, 114, 115}, .taken = {17, 18}},
    {.label = "並び替え\nツボ", .events = {73, 74, 75, 76, 77}, .taken = {20, 21, 22, 23, 24}},
    {.label = "ホットケーキ",
     .events = {78, 79, 80, 81, 82, 83, 84, 85, 86},
     .taken = {25},
     .putDown = {19, 20, 21, 22, 23, 24}},
    {.label = "屋上へ移動", .events = {87, 88, 89, 90, 127, 128}, .usedUp = {17, 18, 25, 37}},
    {.label = "ボタン押し\nツボ", .events = {91}},
    {.label = "ゲーム機\nを取得", .events = {92, 93, 94}, .taken = {26}},
    {.label = "数字入力\nケーキ", .events = {39, 95, 130}, .taken = {27}},
    {.label = "コイン\nを使用",
     .events = {96, 100, 101},
     .taken = {28},
     .coinTray = {0, 1, kEmptySlot, 3, 4, 5}},
    {.label = "コイン\n並び替え", .events = {102}, .usedUp = {28}, .coinTray = {0, 1, 2, 3, 4, 5}},
    {.label = "3種の神器", .events = {97, 98, 103, 104, 105}, .taken = {29}, .usedUp = {31, 32}},
    {.label = "全クリア", .events = {0, 106, 107, 108, 109}, .usedUp = {26, 27, 29}},
};

void TakeFromBar(int itemNo, int state) {
  GameRecord::itemInfo.at(itemNo) = state;
  const auto slot = std::ranges::find(GameRecord::itemTBL, itemNo);
  // An item that has no slot only changes its state.
  if (slot != GameRecord::itemTBL.end()) *slot = kEmptySlot;
}

void DeleteItemState(int itemNo) { TakeFromBar(itemNo, Const::ItemInfo::DELETE_ITEM); }
void PutItemState(int itemNo) { TakeFromBar(itemNo, Const::ItemInfo::PUT_ITEM); }

void SetCoinTray(Numbers coins) {
  // The copy goes by the length of the list, which must not exceed that of coinStatus.
  std::ranges::copy(coins, GameRecord::coinStatus.begin());
  GameRecord::Store(Const::PlayerPrefsKey::CoinStatus);
}

void EventProc(const Preset& preset) {
  for (const int eventNo : preset.events) GameRecord::eventInfo.at(eventNo) = true;
  std::ranges::for_each(preset.taken, GetStateItem);
  for (const int crystal : preset.crystalsFound) GameRecord::itemInfo.at(crystal) = Const::ItemInfo::GET_ITEM;
  // Using up comes after taking, so an item in both lists of a row would end as deleted.
  std::ranges::for_each(preset.usedUp, DeleteItemState);
  std::ranges::for_each(preset.putDown, PutItemState);
  GameRecord::crystalCount = preset.crystalCount.value_or(GameRecord::crystalCount);
  if (!std::empty(preset.coinTray)) SetCoinTray(preset.coinTray);
}

}  // namespace

std::string_view CheckpointLabel(int checkpoint) {
  // Checkpoints count from 1, so number 1 reads row 0. A number past the last has an empty label.
  return checkpoint <= kCheckpointCount ? kPresets[checkpoint - 1].label : "";
}

void ApplyCheckpointsUpTo(int checkpoint) {
  // Checkpoint 8 runs the first eight rows; a number above the count runs them all.
  std::for_each_n(kPresets, std::min(checkpoint, kCheckpointCount), EventProc);
}

void GetStateItem(int itemNo) {
  auto& bar = GameRecord::itemTBL;
  GameRecord::itemInfo.at(itemNo) = Const::ItemInfo::GET_ITEM;
  // Moves the held items to the front in their old order and gives back the empty rest. Slots of
  // 5, empty, 7, empty become 5, 7, empty, empty, and the new item goes third. With a full bar the
  // item is marked as got but has no slot.
  const auto free = std::ranges::stable_partition(bar, [](int slot) { return slot != kEmptySlot; });
  if (!free.empty()) free.front() = itemNo;
}

void StoreAsSavedGame() {
  namespace Key = Const::PlayerPrefsKey;
  // Set before the loop, which stores the flag along with the rest. The coin tray is not among the
  // keys, as SetCoinTray has stored it already.
  GameRecord::saveGameOn = Const::SaveGame::DATA_ARI;
  for (const auto key : {Key::EventInfo, Key::ItemInfo, Key::Item, Key::CrystalCount, Key::SaveGameOn}) {
    GameRecord::Store(key);
  }
}

}  // namespace tarnwick
