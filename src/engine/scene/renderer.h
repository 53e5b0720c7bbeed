#pragma once

#include "engine/scene/component.h"
#include "engine/shapes/model.h"

namespace tarnwick {

/// Shows a model. Every object with shapes has one; the content names it only to give it settings.
class Renderer : public Component {
 public:
  void Describe(Description& d) override;

  /// Null for an object without shapes.
  const Model* GetModel() const { return m_Model.get(); }
  void SetModel(std::shared_ptr<const Model> model) { m_Model = std::move(model); }

  /// Multiplies the model's own colours, so a part that the game paints is modelled white. Alpha fades it.
  Color GetColor() const { return m_Color; }
  void SetColor(Color color) { m_Color = color; }
  Color Emission() const { return m_Emission; }
  void SetEmission(Color emission) { m_Emission = emission; }

  /// Scenery that never moves, appears or vanishes, and so may leave its shadow in the baked light.
  bool IsFixed() const { return m_Fixed; }

 private:
  std::shared_ptr<const Model> m_Model;
  Color m_Color = kWhite;
  Color m_Emission = kBlack;
  bool m_Fixed = false;
};

}  // namespace tarnwick
