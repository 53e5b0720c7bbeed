/*
 * Turns fields into checked numbers and points, and throws ContentError for those out of range.
 */
#include "engine/shapes/shape_fields.h"

namespace tarnwick {

float ReadPositive(const Value& description, std::string_view name, float fallback) {
  const float number = Within(name, [&] { return FloatOr(description[name], fallback); });
  // Written as a negation so that NaN fails too. A missing field without a fallback arrives here
  // as 0 and is refused.
  if (!(number > 0)) throw ContentError(std::string(name) + " must be above zero");
  return number;
}

std::vector<Vec3> ReadPoints(const Value& list, size_t least) {
  std::vector<Vec3> points;
  for (const Value& point : list.Items())
    points.push_back(point.Items().size() == 2 ? Vec3(point.AsVec2(), 0) : point.AsVec3());
  if (points.size() < least) throw ContentError("expected at least " + std::to_string(least) + " points");
  return points;
}

}  // namespace tarnwick
