#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/value.h"
#include "engine/shapes/model.h"

namespace tarnwick {

/// An object as the content describes it; the world makes copies of it.
struct Blueprint {
  std::string name;
  std::string tag;
  Pose pose;
  bool active = true;
  int layer = 0;
  std::shared_ptr<const Model> model;  ///< Empty for an object without shapes.
  std::vector<Value> components;       ///< Each a table of settings, with the field "class".
  std::vector<Blueprint> children;
};

/// Reads a tree of nodes. A node with a name, a tag or a component becomes an object; the shapes of all other
/// nodes are merged into the model of the nearest object above them. Throws ContentError.
Blueprint ReadBlueprint(const Value& root, const std::string& defaultName);

}  // namespace tarnwick
