/*
 * Lets the content set colour, emission and fixedness; the model comes through SetModel.
 */
#include "engine/scene/renderer.h"

namespace tarnwick {

void Renderer::Describe(Description& d) {
  d.Setting("color", m_Color);
  d.Setting("emission", m_Emission);
  d.Setting("fixed", m_Fixed);
}

}  // namespace tarnwick
