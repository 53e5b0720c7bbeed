#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/state/const.h"

namespace tarnwick {

class SaveStore;

inline constexpr int kEventCount = 200;
inline constexpr int kItemCount = 50;
/// An empty slot of the inventory bar or of the coin tray.
inline constexpr int kEmptySlot = 99;
inline constexpr int kCrystalTotal = 10;
inline constexpr int kCoinRingSteps = 8;

/// All that the game remembers, reached as `ApplicationController::eventInfo`. Nothing else keeps progress:
/// the room, the bar and the hints are rebuilt from it. Whoever changes a saved field stores it at once.
class GameRecord {
 public:
  // Saved: the progress.
  static inline std::array<bool, kEventCount> eventInfo{};
  static inline std::array<int, kItemCount> itemInfo{};  ///< Const::ItemInfo, by item number.
  static inline std::array<int, 20> itemTBL{};           ///< The item in each slot of the bar.
  static inline std::array<bool, kEventCount> hintInfo{};
  static inline std::array<bool, kEventCount> answerInfo{};
  static inline int crystalCount = 0;
  static inline std::array<int, 6> tsuboPos{};           ///< The pot on each stand, or 0.
  static inline std::array<int, 6> coinStatus{};         ///< The coin in each slot of the tray.
  static inline std::array<int, 3> shikakeCoinKaiten{};  ///< The step of each ring coin.
  static inline int saveGameOn = Const::SaveGame::DATA_NASHI;

  // Saved: the settings, which a new game keeps.
  static inline int versionNo = 0;
  static inline int soundOn = Const::Sound::SOUND_OFF;
  static inline float musicVolume = 0;
  static inline float effectVolume = 0;
  static inline std::string language;

  // For this run only.
  static inline int buildNo = 0;
  static inline int hintNo = 0;
  static inline int nowScreenNo = 0;  ///< 0 on the title.
  static inline int beforeScreenNo = 0;
  static inline int moveScreenButton = Const::MoveScreenButton::NONE;
  static inline bool onMoveLock = false;  ///< The input lock.
  /// Half-entered input, by the puzzle's key.
  static inline std::map<std::string, std::string, std::less<>> shikakePass;
  static inline bool onAspect34 = false, onAspect4159 = false, onAspect23 = false;
  static inline bool onAspect919 = false, onAspect12 = false;
  static inline bool onDebugMode = false;
  static inline bool m_OnDispButtonArea = false;
  static inline bool onGDPR = false, onDispConsentForm = false;

  /// Begins a run: every field takes its start value, and all stores go to `store` from now on.
  static void Open(SaveStore& store);
  /// Reads the sound settings and the progress. What is absent or out of range takes its default.
  static void Load();
  /// Forgets the progress, here and in the store.
  static void Wipe();

  /// Stores the field that belongs to a key of Const::PlayerPrefsKey.
  static void Store(std::string_view key);
  /// Copies the progress to the snapshot keys.
  static void StoreSnapshot();
  /// Makes the snapshot the progress, and stores it as such.
  static void LoadSnapshot();

  /// Sets the events and stores them, unless all were set.
  static void SaveEventInfoProc(int eventNo) { SaveEvents({eventNo}); }
  static void SaveEventInfoProc(int eventNo1, int eventNo2) { SaveEvents({eventNo1, eventNo2}); }
  static void SaveEventInfoProc(int eventNo1, int eventNo2, int eventNo3) {
    SaveEvents({eventNo1, eventNo2, eventNo3});
  }
  static void SaveEventInfoSetFalseProc(int eventNo);
  static void SaveItemInfoProc() { Store(Const::PlayerPrefsKey::ItemInfo); }
  static void SaveItemTBLProc() { Store(Const::PlayerPrefsKey::Item); }

  /// Puts the coin tray in its start order. Stores nothing.
  static void SetInitCoinStatus();

 private:
  static void SaveEvents(std::initializer_list<int> events);
};

// The questions that the game keeps asking of the record.

inline bool IsEventSet(int eventNo) { return GameRecord::eventInfo.at(eventNo); }
/// An empty list counts as all set, and also as none set.
bool AllEventsSet(std::span<const int> events);
bool NoEventSet(std::span<const int> events);
inline bool AllEventsSet(std::initializer_list<int> events) { return AllEventsSet(std::span(events)); }
inline bool NoEventSet(std::initializer_list<int> events) { return NoEventSet(std::span(events)); }

inline int ItemState(int itemNo) { return GameRecord::itemInfo.at(itemNo); }
inline bool IsItemSelected(int itemNo) { return ItemState(itemNo) == Const::ItemInfo::SELECT_ITEM; }
inline bool IsSoundOn() { return GameRecord::soundOn != Const::Sound::SOUND_OFF; }

// Two changes, each stored at once.

inline void SaveEvent(int eventNo) { GameRecord::SaveEventInfoProc(eventNo); }
void SaveItemState(int itemNo, int state);

}  // namespace tarnwick
