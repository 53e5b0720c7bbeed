#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/content/value.h"

namespace tarnwick {

/// How far a part is from its rest pose.
struct PartOffset {
  Vec3 position{0};
  Vec3 angles{0};  ///< About the part's own axes.
  Vec3 scale{1};
  std::optional<bool> active;
};

/// Activation does not blend: it is that of `to` at once.
PartOffset Mix(const PartOffset& from, const PartOffset& to, float share);

/// One property of one part over time. Tracks of the same property add up.
struct Track {
  enum class Property { Position, Rotation, Scale, Active };

  size_t part = 0;  ///< Its place in Animation::parts.
  Property property = Property::Position;
  Curve curve;
  float period = 0;  ///< Above 0 the track repeats at its own pace, whatever its state does.
  float lag = 0;     ///< Seconds that it runs behind.
};

struct AnimationEvent {
  float time = 0;
  std::string message;
};

struct AnimationState {
  float length = 0;
  bool loops = false;
  float blend = 0;   ///< Seconds that a transition into this state takes.
  std::string next;  ///< The state that follows at the end. Without one the last pose is held.
  std::map<std::string, std::string, std::less<>> transitions;  ///< The state that each trigger leads to.
  std::vector<Track> tracks;
  std::vector<AnimationEvent> events;

  /// Adds the pose at a time since the state began to the offsets of all parts.
  void Sample(float time, std::span<PartOffset> offsets) const;
  /// Whether the event falls after one time since the state began, up to and including another.
  bool Passes(const AnimationEvent& event, float after, float until) const;
};

/// All that one tree of rigid parts can do.
struct Animation {
  std::vector<std::string> parts;  ///< Child paths; "." is the root.
  std::map<std::string, AnimationState, std::less<>> states;
};

/// Reads a table of states by name, as content/lib/animation.lua writes them. Throws ContentError.
Animation ReadAnimation(const Value& states);

}  // namespace tarnwick
