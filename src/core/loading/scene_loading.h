#pragma once

#include <functional>

#include "core/game_component.h"
#include "engine/canvas/slider.h"

namespace tarnwick {

/// Loads the game's scene behind the loading scene, and shows how far that has come.
class NowLoading : public Component {
 public:
  void Describe(Description& d) override;

 private:
  void Start() override { StartSequence(CoLoadScene()); }
  Sequence CoLoadScene();

  Ref<Slider> m_Slider;
};

/// Lets its object outlive the scene.
class DontDestroyObject : public Component {
 private:
  void Awake() override;
};

/// Replaces the scene and has the new one's room rebuilt. Its own object has to outlive the scene.
class SceneController : public GameComponent {
 public:
  void LoadScene(Template scene, std::function<void()> onComplete) {
    StartSequence(CoLoadScene(std::move(scene), std::move(onComplete)));
  }

 private:
  Sequence CoLoadScene(Template scene, std::function<void()> onComplete);
};

}  // namespace tarnwick
