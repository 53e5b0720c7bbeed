#pragma once

// A rule is a file in rules/, declared here and listed in kRules. It reports what it finds to the survey.

#include <array>

#include "check/survey.h"

namespace tarnwick::check {

/// The settings keep the limits that their component states.
void CheckLimits(Survey& survey);
/// Every tag, path and message that a component needs is there.
void CheckWiring(Survey& survey);
/// Every template, picture, sound and phrase that is named exists.
void CheckAssets(Survey& survey);
/// Every phrase has one key of its own, is in every language, and can be drawn.
void CheckPhrases(Survey& survey);
/// Every hinted step has its page set, and that has its camera rows and the answer that it offers.
void CheckPageSets(Survey& survey);
/// No text of the interface is clipped, too small or overlapped, in any language on any band.
void CheckTexts(Survey& survey);
/// Every screen that is named has a template and a camera row, and something leads to every screen.
void CheckScreens(Survey& survey);
/// Every tap area of a screen is in sight, as large as a finger and clear of the interface, on every band.
void CheckTapAreas(Survey& survey);

inline constexpr std::array kRules{
    CheckLimits,   CheckWiring, CheckAssets,  CheckPhrases,
    CheckPageSets, CheckTexts,  CheckScreens, CheckTapAreas,
};

}  // namespace tarnwick::check
