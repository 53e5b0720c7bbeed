#pragma once

#include "core/state/game_record.h"
#include "engine/canvas/image.h"

namespace tarnwick {

/// Makes a tap area's image clear, or a white veil while debug mode shows the tap areas.
inline void TintTapArea(const Object& area) {
  area.Get<Image>()->SetColor(Color::Bytes(255, 255, 255, GameRecord::m_OnDispButtonArea ? 150 : 0));
}

/// Gives that tint, once, to a tap image that is no screen button.
class DebugColorForButton : public Component {
  void Awake() override { TintTapArea(Self()); }
};

}  // namespace tarnwick
