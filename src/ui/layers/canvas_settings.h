#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Chooses, by the screen's band, which side of its canvas spans the reference size.
class SetCanvasScale : public Component {
  void Start() override;
};

/// Tints the picture on its object in the interface's own colour.
class SetThemeColor : public Component {
  void Start() override;
};

/// Shows one of two objects by the language of the moment.
class LanguageSwitch : public Component {
 public:
  void Describe(Description& d) override;

 private:
  void Start() override { Follow(); }
  void Update(float) override { Follow(); }
  void Follow();

  std::string m_Language;
  Ref<Object> m_InLanguageObj, m_OtherwiseObj;
};

}  // namespace tarnwick
