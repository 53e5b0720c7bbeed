#pragma once

#include "cook/surroundings.h"
#include "render/baked_light.h"

namespace tarnwick::cook {

/// For a body that is part of the surroundings.
std::vector<BakedLight> ShadeScenery(const Body& body, const Surroundings& surroundings);
/// For one that stands in them but may move: it shades itself, and takes some of the light of its place.
std::vector<BakedLight> ShadeMovable(const Body& body, const Surroundings& surroundings);
/// For one that may turn up anywhere: it only shades itself.
std::vector<BakedLight> ShadeAlone(const Body& body);

}  // namespace tarnwick::cook
