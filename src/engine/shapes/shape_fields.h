#pragma once

// Readers for the fields of a shape's description. They throw ContentError.

#include <vector>

#include "engine/content/value.h"

namespace tarnwick {

inline float FloatOr(const Value& value, float fallback) {
  return value.IsNil() ? fallback : value.AsFloat();
}
inline bool FlagOr(const Value& value, bool fallback) { return value.IsNil() ? fallback : value.AsFlag(); }
inline Vec2 Vec2Or(const Value& value, Vec2 fallback) { return value.IsNil() ? fallback : value.AsVec2(); }

/// A number above zero. Without a fallback the field must be there.
float ReadPositive(const Value& description, std::string_view name, float fallback = 0);

/// A list of at least `least` points. Those of two numbers lie at z = 0.
std::vector<Vec3> ReadPoints(const Value& list, size_t least);

}  // namespace tarnwick
