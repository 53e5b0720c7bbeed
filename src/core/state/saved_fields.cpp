/*
 * Ties each saved field of the record to its store key, its check and its default in one table,
 * and makes the loading and storing functions from that. A load resets the field first, then lays
 * over it what the store has, as far as it passes the check. The order of the table matters: the
 * progress and the snapshot fields are tails of it.
 */
#include "core/state/saved_fields.h"

#include <algorithm>

#include "core/state/game_record.h"
#include "engine/services/save_store.h"

namespace tarnwick {
namespace {

namespace Key = Const::PlayerPrefsKey;
using R = GameRecord;

template <int Low, int High>
bool Between(int value) {
  return value >= Low && value <= High;
}

bool IsAnyFlag(bool) { return true; }
// A NaN fails both comparisons, so it is turned away too.
bool IsVolume(float volume) { return volume >= 0 && volume <= 1; }
bool IsBarSlot(int value) { return Between<0, kItemCount - 1>(value) || value == kEmptySlot; }
bool IsTraySlot(int value) { return Between<0, 5>(value) || value == kEmptySlot; }
// 0 has to pass beside 19 to 24, being the field's default.
bool IsStand(int value) { return Between<19, 24>(value) || value == 0; }
bool IsItemState(int value) {
  using namespace Const::ItemInfo;
  return Between<NO_ITEM, ZOOM_ITEM>(value) || value == DELETE_ITEM;
}

void Put(SaveStore& store, std::string_view key, int value) { store.StoreInt(key, value); }
void Put(SaveStore& store, std::string_view key, float value) { store.StoreFloat(key, value); }
void Put(SaveStore& store, std::string_view key, std::span<const bool> flags) {
  store.StoreFlags(key, {flags.begin(), flags.end()});
}
void Put(SaveStore& store, std::string_view key, std::span<const int> values) {
  store.StoreInts(key, {values.begin(), values.end()});
}

// In these overloads the last parameter only picks the store's type by the type of the field; its
// value is not read.
auto Get(const SaveStore& store, std::string_view key, int) { return store.LoadInt(key); }
auto Get(const SaveStore& store, std::string_view key, float) { return store.LoadFloat(key); }
auto Get(const SaveStore& store, std::string_view key, std::span<bool>) { return store.LoadFlags(key); }
auto Get(const SaveStore& store, std::string_view key, std::span<int>) { return store.LoadInts(key); }

template <class T>
void TakeValid(T& field, T stored, bool (*isValid)(T)) {
  if (isValid(stored)) field = stored;
}

// Checks each element by itself, so a bad one leaves just its own place at the default. Lists of
// unequal length are taken as far as both reach: with 3 values stored for 6 places, the last 3
// places keep their defaults.
template <class T, size_t N>
void TakeValid(std::array<T, N>& field, const std::vector<T>& stored, bool (*isValid)(T)) {
  for (size_t i = 0; i < std::min(N, stored.size()); ++i) TakeValid<T>(field[i], stored[i], isValid);
}

template <auto& Field, auto Value>
void Reset() {
  if constexpr (std::ranges::range<decltype(Field)>) {
    Field.fill(Value);
  } else {
    Field = Value;
  }
}

template <auto& Field, auto IsValid, auto SetDefault>
constexpr SavedField SavedWith(std::string_view key, std::string_view snapshotKey) {
  // The field, its check and its default are template arguments, so the lambdas capture nothing
  // and can turn into the plain function pointers that SavedField holds.
  const auto load = [](const SaveStore& store, std::string_view from) {
    SetDefault();
    if (const auto stored = Get(store, from, Field)) TakeValid(Field, *stored, IsValid);
  };
  return {key, snapshotKey, load, [](SaveStore& store, std::string_view to) { Put(store, to, Field); }};
}

template <auto& Field, auto IsValid, auto Default>
constexpr SavedField Saved(std::string_view key, std::string_view snapshotKey = "") {
  return SavedWith<Field, IsValid, Reset<Field, Default>>(key, snapshotKey);
}

// The events come before the coin tray, whose default depends on them.
constexpr std::array kFields{
    Saved<R::soundOn, Between<0, 1>, Const::Sound::SOUND_ON>(Key::SoundOn),
    Saved<R::musicVolume, IsVolume, 1>(Key::MusicVolume),
    Saved<R::effectVolume, IsVolume, 1>(Key::EffectVolume),
    Saved<R::saveGameOn, Between<0, 1>, Const::SaveGame::DATA_NASHI>(Key::SaveGameOn),
    Saved<R::eventInfo, IsAnyFlag, false>(Key::EventInfo, Key::SaveEventInfo),
    Saved<R::itemInfo, IsItemState, Const::ItemInfo::NO_ITEM>(Key::ItemInfo, Key::SaveItemInfo),
    Saved<R::itemTBL, IsBarSlot, kEmptySlot>(Key::Item, Key::SaveItem),
    Saved<R::hintInfo, IsAnyFlag, false>(Key::HintInfo, Key::SaveHintInfo),
    Saved<R::answerInfo, IsAnyFlag, false>(Key::AnswerInfo, Key::SaveAnswerInfo),
    Saved<R::crystalCount, Between<0, kCrystalTotal>, 0>(Key::CrystalCount, Key::SaveCrystalCount),
    Saved<R::tsuboPos, IsStand, 0>(Key::TsuboPos, Key::SaveTsuboPos),
    SavedWith<R::coinStatus, IsTraySlot, R::SetInitCoinStatus>(Key::CoinStatus, Key::SaveCoinStatus),
    Saved<R::shikakeCoinKaiten, Between<0, kCoinRingSteps - 1>, 0>(Key::ShikakeCoinKaiten,
                                                                   Key::SaveShikakeCoinKaiten),
};

// Gives the row with this key and all rows after it, or nothing for an unknown key. A new row's
// place therefore decides its groups: before SaveGameOn it is no progress, and from EventInfo on
// it counts as a snapshot field and needs a snapshot key.
std::span<const SavedField> FieldsFrom(std::string_view key) {
  return {std::ranges::find(kFields, key, &SavedField::key), kFields.end()};
}

}  // namespace

std::span<const SavedField> SavedFields() { return kFields; }
std::span<const SavedField> ProgressFields() { return FieldsFrom(Key::SaveGameOn); }
std::span<const SavedField> SnapshotFields() { return FieldsFrom(Key::EventInfo); }

}  // namespace tarnwick
