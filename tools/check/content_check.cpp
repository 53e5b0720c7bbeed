/*
 * Sets up a windowless machine, builds one Survey on its services and runs the rules over it in
 * the order of kRules.
 */
#include "check/content_check.h"

#include "app/windowless_machine.h"
#include "check/rules.h"

namespace tarnwick::check {

std::vector<std::string> FindFaults(const Launch& launch, const ComponentRegistry& classes) {
  WindowlessMachine machine(launch);
  Services services = machine.GetServices();
  Survey survey(launch, services, classes);
  for (const auto rule : kRules) rule(survey);
  return survey.Faults();
}

}  // namespace tarnwick::check
