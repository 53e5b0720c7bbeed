#pragma once

// The content counts its objects from 1, and the code from 0.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace tarnwick {

/// `Numbered("Button", 0)` is "Button1".
inline std::string Numbered(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index + 1);
}

/// The objects at the paths PREFIX1 and onward.
inline std::vector<Ref<Object>> FindNumbered(Object& parent, std::string_view prefix, int count) {
  std::vector<Ref<Object>> objects;
  objects.reserve(count);
  for (int i = 0; i < count; ++i) objects.push_back(parent.Find(Numbered(prefix, i)));
  return objects;
}

}  // namespace tarnwick
