#pragma once

// The progress of a player who has reached a checkpoint. They are numbered from 1.

#include <string_view>

namespace tarnwick {

inline constexpr int kCheckpointCount = 37;

/// Empty beyond the last checkpoint.
std::string_view CheckpointLabel(int checkpoint);

/// Adds the play up to there to a fresh record. Only the coin tray is stored.
void ApplyCheckpointsUpTo(int checkpoint);

/// Closes the gaps in the bar and puts the item at its end. Stores nothing.
void GetStateItem(int itemNo);

/// Stores the events, the items and the crystals, and marks a saved game as present.
void StoreAsSavedGame();

}  // namespace tarnwick
