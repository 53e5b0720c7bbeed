/*
 * Keeps the static record and the save store in step. Open must come first, as it sets the store
 * that the other operations reach through OpenStore. Loading, wiping, storing and the snapshot
 * work from the lists in saved_fields.h, where each field carries its key and its own load and
 * store functions.
 */
#include "core/state/game_record.h"

#include <algorithm>
#include <numeric>

#include "core/state/saved_fields.h"
#include "engine/base/ref.h"
#include "engine/services/save_store.h"

namespace tarnwick {
namespace {

constexpr int kTrayCoinEvent = 102;
constexpr int kTrayCoinSlot = 2;

SaveStore* openStore = nullptr;

SaveStore& OpenStore() {
  if (!openStore) throw MissingReference();
  return *openStore;
}

// Gives each field the value of its empty type: 0, false, an empty string or an array of zeros.
template <class... Fields>
void Clear(Fields&... fields) {
  ((fields = Fields{}), ...);
}

}  // namespace

void GameRecord::Open(SaveStore& store) {
  // Just the address is kept, so the store must outlive every later load and store.
  openStore = &store;
  Clear(eventInfo, itemInfo, itemTBL, hintInfo, answerInfo, crystalCount, tsuboPos, coinStatus,
        shikakeCoinKaiten, saveGameOn);
  Clear(versionNo, soundOn, musicVolume, effectVolume, language);
  Clear(buildNo, hintNo, nowScreenNo, beforeScreenNo, moveScreenButton, onMoveLock, shikakePass);
  Clear(onAspect34, onAspect4159, onAspect23, onAspect919, onAspect12);
  Clear(onDebugMode, m_OnDispButtonArea, onGDPR, onDispConsentForm);
}

void GameRecord::Load() {
  for (const SavedField& field : SavedFields()) field.load(OpenStore(), field.key);
}

void GameRecord::Wipe() {
  for (const SavedField& field : ProgressFields()) {
    OpenStore().Delete(field.key);
    // Reading the key just deleted gives the field its default, so the defaults need no second
    // list here.
    field.load(OpenStore(), field.key);
  }
}

void GameRecord::Store(std::string_view key) {
  const auto field = std::ranges::find(SavedFields(), key, &SavedField::key);
  if (field == SavedFields().end()) throw std::invalid_argument("no field is saved as " + std::string(key));
  field->store(OpenStore(), key);
}

void GameRecord::StoreSnapshot() {
  for (const SavedField& field : SnapshotFields()) field.store(OpenStore(), field.snapshotKey);
}

void GameRecord::LoadSnapshot() {
  for (const SavedField& field : SnapshotFields()) {
    field.load(OpenStore(), field.snapshotKey);
    // Also written under the normal key, or the next Load would bring back the progress from
    // before the snapshot.
    field.store(OpenStore(), field.key);
  }
}

void GameRecord::SaveEvents(std::initializer_list<int> events) {
  // Skips the write when nothing would change. If 4 is set and 5 is not, both are set to true and
  // stored once.
  if (AllEventsSet(events)) return;
  for (int eventNo : events) eventInfo.at(eventNo) = true;
  Store(Const::PlayerPrefsKey::EventInfo);
}

void GameRecord::SaveEventInfoSetFalseProc(int eventNo) {
  // This check also guards the plain index below, because IsEventSet throws for a number outside
  // the array.
  if (!IsEventSet(eventNo)) return;
  eventInfo[eventNo] = false;
  Store(Const::PlayerPrefsKey::EventInfo);
}

void GameRecord::SetInitCoinStatus() {
  // Slots 0 to 5 get coins 0 to 5. Unless event 102 is set, slot 2 then becomes kEmptySlot, giving
  // 0, 1, 99, 3, 4, 5.
  std::iota(coinStatus.begin(), coinStatus.end(), 0);
  if (!IsEventSet(kTrayCoinEvent)) coinStatus[kTrayCoinSlot] = kEmptySlot;
}

bool AllEventsSet(std::span<const int> events) { return std::ranges::all_of(events, IsEventSet); }
bool NoEventSet(std::span<const int> events) { return std::ranges::none_of(events, IsEventSet); }

void SaveItemState(int itemNo, int state) {
  // An item number out of range throws here, before anything is stored.
  GameRecord::itemInfo.at(itemNo) = state;
  GameRecord::SaveItemInfoProc();
}

}  // namespace tarnwick
