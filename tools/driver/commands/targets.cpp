/*
 * Lists what a tap can reach, by path and rectangle, in whole pixels.
 */
#include "driver/commands.h"
#include "engine/canvas/hit_test.h"

namespace tarnwick::driver {
namespace {

Json Describe(const Target& target, WindowlessGame& game) {
  // Flip turns y over, so the corner with the greatest y becomes the upper left one.
  const Size corner(glm::round(game.Flip({target.rect.min.x, target.rect.max.y})));
  const Size extent(glm::round(target.rect.Extent()));
  return {{"path", target.path}, {"rect", {corner.x, corner.y, extent.x, extent.y}}};
}

}  // namespace

Json Targets(WindowlessGame& game, const Arguments&) {
  Json targets = Json::array();
  // A target without a point is left out.
  for (const Target& target : HitTest(game.GetWorld()).Targets())
    if (target.point) targets.push_back(Describe(target, game));
  return {{"targets", targets}};
}

}  // namespace tarnwick::driver
