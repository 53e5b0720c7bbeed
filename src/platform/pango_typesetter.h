#pragma once

#include <memory>

#include "engine/services/typesetter.h"

namespace tarnwick {

/// Sets text with Pango and Cairo in the Noto fonts.
std::unique_ptr<Typesetter> MakePangoTypesetter();

}  // namespace tarnwick
