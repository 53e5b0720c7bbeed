#pragma once

#include <span>
#include <string_view>

namespace tarnwick {

class SaveStore;

/// How one field of the record goes into the save store, and comes back checked.
struct SavedField {
  std::string_view key;
  std::string_view snapshotKey;
  /// Gives the field its default wherever the store has nothing, or nothing that makes sense.
  void (*load)(const SaveStore& store, std::string_view key);
  void (*store)(SaveStore& store, std::string_view key);
};

/// In the order of loading: the sound settings, then the progress.
std::span<const SavedField> SavedFields();
/// Those that a new game forgets.
std::span<const SavedField> ProgressFields();
/// Those that have a snapshot key.
std::span<const SavedField> SnapshotFields();

}  // namespace tarnwick
