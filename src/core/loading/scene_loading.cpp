/*
 * Loads scenes in sequences that check once a frame whether the loader has finished.
 */
#include "core/loading/scene_loading.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace tarnwick {
namespace {

constexpr char kGameScene[] = "ManagerScene";

}  // namespace

void NowLoading::Describe(Description& d) {
  d.Setting(FIELD(m_Slider));
  d.Uses(Template{kGameScene});
}

Sequence NowLoading::CoLoadScene() {
  co_await NextFrame();
  SceneLoader& scenes = GetWorld().Scenes();
  scenes.LoadAsync(Template{kGameScene});
  while (scenes.IsLoading()) {
    // Progress is measured against kRead, so the slider is full once that value is reached.
    m_Slider->SetValue(std::clamp(scenes.Progress() / SceneLoader::kRead, 0.0f, 1.0f));
    co_await NextFrame();
  }
}

void DontDestroyObject::Awake() { GetWorld().Scenes().Preserve(Self()); }

Sequence SceneController::CoLoadScene(Template scene, std::function<void()> onComplete) {
  GetWorld().Scenes().LoadAsync(scene);
  while (GetWorld().Scenes().IsLoading()) co_await NextFrame();
  // The room is fetched only now, so that the message goes to the new scene's.
  Room().Send("InitRoom");
  // Called without a test, so an empty function would throw here.
  onComplete();
}

}  // namespace tarnwick
