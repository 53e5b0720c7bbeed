#pragma once

#include "core/state/layout_bands.h"
#include "engine/scene/object.h"

namespace tarnwick {

/// Puts an object of a canvas at a local position.
inline void Place(const Ref<Object>& object, float x, float y) { object->SetLocalPosition({x, y, 0}); }

inline void SetAllActive(std::initializer_list<Ref<Object>> objects, bool active) {
  for (const Ref<Object>& object : objects) object->SetActive(active);
}

}  // namespace tarnwick
