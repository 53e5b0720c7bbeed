/*
 * Searches the tables of all areas in turn for an event's step. They are built once, on the first
 * call, so the returned pointer outlives it.
 */
#include "player/steps.h"

#include <algorithm>

namespace tarnwick {

const Step* FindStep(int eventNo) {
  static const Steps kAreas[] = {Floor4Steps(), Floor3Steps(),   ShelfSteps(),   Floor2Steps(),
                                 Floor1Steps(), BasementSteps(), CottageSteps(), RoofSteps()};
  for (const Steps& steps : kAreas) {
    if (const auto step = std::ranges::find(steps, eventNo, &Step::eventNo); step != steps.end())
      return &*step;
  }
  return nullptr;
}

}  // namespace tarnwick
