#pragma once

/// The turns of the story that decide where a game resumes, and whether its music has begun.
namespace tarnwick::Event {

inline constexpr int kPancakeStolen = 1;
inline constexpr int kTowerFrozen = 2;
inline constexpr int kFloor2Reached = 22;
inline constexpr int kRopeClimbed = 55;

}  // namespace tarnwick::Event
