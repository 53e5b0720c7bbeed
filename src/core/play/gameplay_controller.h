#pragma once

#include <functional>

#include "core/game_component.h"
#include "engine/time/tween.h"

namespace tarnwick {

class ScreenTransition;

/// Starts a game, and drives the music, the cover over a move between floors and the basement's darkness.
class GameplayController : public GameComponent {
 public:
  using onStartTransitionComplete = std::function<void()>;
  using onEndTransitionComplete = std::function<void()>;

  void Describe(Description& d) override;

  /// Calls back once the view is covered, and leaves it so.
  void StartTransition(onStartTransitionComplete callback);
  /// Covers the view at once.
  void StartTransitionTweenNashi();
  void EndTransition(onEndTransitionComplete callback);
  void EndTransitionNoCallback() {
    EndTransition([] {});
  }

 private:
  void Awake() override;

  void GameStart();
  void PlayMusic();
  void StopMusic();
  Tween TweenCutoff(float from, float to, float seconds);
  void SetCutoff();
  void SetActiveKurayami(bool onSpot1, bool onSpot2);
  void UnDispKurayami() { m_KurayamiCameraGrp->SetActive(false); }

  Ref<AudioSource> m_AudioSource;
  Ref<Object> m_KurayamiCameraGrp;
  Ref<ScreenTransition> m_Transition;
  float m_Cutoff = 0;
};

}  // namespace tarnwick
