#pragma once

#include "engine/scene/camera.h"

namespace tarnwick {

/// Keeps its camera's picture in the shape of the screen's band, with plain bars beside or above and below
/// it.
class AspectCamera : public Component {
 public:
  void Describe(Description& d) override;

 private:
  void Start() override;
  void Update(float /*seconds*/) override { UpdateViewport(); }

  void CreateBackgroundCamera() const;
  void UpdateViewport();

  Vec2 aspect{9, 16};
  Color backgroundColor = kBlack;
  Ref<Camera> m_Camera;
};

}  // namespace tarnwick
