/*
 * Turns a material's description into a Material, starting from the struct's defaults and
 * overwriting just the fields that are given. Finish names go through a table, and an unknown one
 * throws ContentError.
 */
#include "engine/shapes/material.h"

#include <algorithm>
#include <array>

namespace tarnwick {
namespace {

Finish ReadFinish(const std::string& name) {
  // The order must match the enum Finish, because the index found is cast to it: "metal" is at 2,
  // which is Finish::Metal.
  constexpr std::array<std::string_view, 6> kNames{"matte", "gloss", "metal", "glow", "ice", "glass"};
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) throw ContentError("unknown finish \"" + name + "\"");
  return static_cast<Finish>(found - kNames.begin());
}

}  // namespace

Material ReadMaterial(const Value& description) {
  description.AllowOnly({"finish", "color", "picture", "shine", "shadow"});
  Material material;
  if (const Value& v = description["finish"]; !v.IsNil()) material.finish = ReadFinish(v.AsText());
  if (const Value& v = description["color"]; !v.IsNil()) material.color = v.AsColor();
  if (const Value& v = description["picture"]; !v.IsNothing()) material.picture = v.AsText();
  if (const Value& v = description["shine"]; !v.IsNil()) material.shine = v.AsFloat();
  if (const Value& v = description["shadow"]; !v.IsNil()) material.castsShadow = v.AsFlag();
  return material;
}

}  // namespace tarnwick
