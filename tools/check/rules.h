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

inline constexpr std::array kRules{
    CheckLimits,
    CheckWiring,
    CheckAssets,
    CheckPhrases,
};

}  // namespace tarnwick::check
