#pragma once

#include <string>

#include "engine/content/value.h"

namespace tarnwick {

/// How a surface answers light.
enum class Finish { Matte, Gloss, Metal, Glow, Ice, Glass };

struct Material {
  Finish finish = Finish::Matte;
  Color color;
  std::string picture;  ///< Multiplies the colour; empty for none.
  float shine = 0;      ///< The strength of a glossy highlight, or of a glow.
  bool castsShadow = true;
};

/// Reads `{ finish = "gloss", color = "#A47048", picture = "wood", shine = 0.2, shadow = false }`.
Material ReadMaterial(const Value& description);

}  // namespace tarnwick
