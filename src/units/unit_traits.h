#pragma once

// What a member of a unit family says of itself. Names that are null stand for settings that it lacks.

#include "units/number_option.h"
#include "units/press_feedback.h"

namespace tarnwick {

/// The count of a unit that has as many buttons as it is given paths, and wires them itself.
inline constexpr int kOnePerPath = 0;

/// The unit's key in `shikakePass`, and the setting that may give it another.
struct StoreKey {
  const char* key = nullptr;
  const char* setting = nullptr;
};

/// The settings by which a tap plays another sound than the usual one.
struct SoundSettings {
  const char* flag = nullptr;
  const char* name = nullptr;
};

enum class Sends { Nothing, ToTag, ToGimmick };

struct UnitTraits {
  int count = kOnePerPath;  ///< Of its positions or buttons.
  const char* answer = "m_Ango";
  Form hint = Form::Single;  ///< Of the prerequisite, `m_HintNo`.
  StoreKey store;
  const char* tag = nullptr;  ///< Without this setting its parts lie below the room.
  PressStyle press;
  SoundSettings sound;
  Sends sends = Sends::Nothing;  ///< Once it is solved.
  Form deletes = Form::None;     ///< Of the items that it then uses up, `m_DeleteItemNo`.
};

/// For a family whose members all give their answer the same name.
constexpr UnitTraits AnsweredBy(const char* setting, UnitTraits traits) {
  traits.answer = setting;
  return traits;
}

}  // namespace tarnwick
