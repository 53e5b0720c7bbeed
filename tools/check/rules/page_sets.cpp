/*
 * Checks the hint templates against the step order, the answers they offer and the camera rows
 * that components mention. Names carry the link: the number after "Hint/Hint" is the step, and the
 * same ending after "Answer/Answer" names the answer. It runs only when some object is tagged
 * kUIController.
 */
#include <fmt/core.h>

#include "check/rules.h"
#include "core/screens/pos_data.h"
#include "ui/hints/hint_base.h"
#include "ui/hints/hint_controller.h"

namespace tarnwick::check {
namespace {

bool HasTemplate(Survey& survey, const std::string& name) {
  return survey.GetWorld().Content().Find(name) != nullptr;
}

void CheckEveryStepIsHinted(Survey& survey) {
  std::vector<int> steps(HintOrder().begin(), HintOrder().end());
  // Step 0 needs a hint too, besides the steps in HintOrder().
  steps.push_back(0);
  std::string missing;
  for (int step : steps)
    if (!HasTemplate(survey, fmt::format("Hint/Hint{}", step))) missing += fmt::format(" {}", step);
  if (!missing.empty()) survey.Report("pages", "steps without a hint:" + missing);
}

void CheckAnswerExists(Survey& survey, const BuiltTemplate& built) {
  constexpr std::string_view kPrefix = "Hint/Hint";
  const auto* hint = built.root.TryGet<HintBase>();
  if (!hint || !hint->OffersAnswer() || !built.name.starts_with(kPrefix)) return;
  // "Hint/Hint12" loses its nine-character prefix, and the "12" left over makes "Answer/Answer12".
  const std::string answer = "Answer/Answer" + built.name.substr(kPrefix.size());
  if (!HasTemplate(survey, answer))
    survey.Report(built, *hint, "it offers an answer, but there is no " + answer);
}

// It takes whichever template it is given, so a camera row mentioned outside the hints is checked
// as well.
void CheckCameraRows(Survey& survey, const BuiltTemplate& built) {
  for (const auto& [component, description] : built.components)
    for (const auto& [kind, row] : description.mentions)
      if (kind == "camera row" && !PosData::Of(survey.GetWorld()).FindCameraPos(row))
        survey.Report(built.file, fmt::format("{}: there is no camera row {}", built.name, row));
}

}  // namespace

void CheckPageSets(Survey& survey) {
  if (!survey.GetWorld().TryFindWithTag(Tag::kUIController)) return;
  CheckEveryStepIsHinted(survey);
  for (const BuiltTemplate& built : survey.Templates()) {
    CheckAnswerExists(survey, built);
    CheckCameraRows(survey, built);
  }
}

}  // namespace tarnwick::check
