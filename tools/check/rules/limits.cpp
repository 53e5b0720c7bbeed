/*
 * Passes on the problems that each component put in its Description while the survey was built;
 * nothing is measured here.
 */
#include "check/rules.h"

namespace tarnwick::check {

void CheckLimits(Survey& survey) {
  for (const BuiltTemplate& built : survey.Templates())
    for (const auto& [component, description] : built.components)
      for (const std::string& problem : description.problems) survey.Report(built, component, problem);
}

}  // namespace tarnwick::check
