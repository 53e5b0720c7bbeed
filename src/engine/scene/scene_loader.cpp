#include "engine/scene/scene_loader.h"

#include <algorithm>

#include "engine/content/content_library.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

// Counted in modules and not in time, so that a load takes the same frames on every machine.
constexpr size_t kLoadingFrames = 8;

}  // namespace

void SceneLoader::Load(const Template& scene) {
  for (const Ref<Object>& object : m_World.Root().Children()) {
    if (std::ranges::find(m_Kept, object) == m_Kept.end()) object->Destroy();
  }
  m_World.RemoveDestroyed();
  m_World.WakeTree(m_World.Build(scene, m_World.Root()));
}

void SceneLoader::Preserve(Object& object) {
  object.SetParent(nullptr, Keep::WorldPose);
  m_Kept.emplace_back(object);
}

float SceneLoader::Progress() const { return m_Loading ? kRead * m_World.Content().Progress() : 1; }

void SceneLoader::Advance() {
  if (!m_Loading) return;
  ContentLibrary& content = m_World.Content();
  if (content.Progress() == 1) {
    const Template scene = std::move(*m_Loading);
    m_Loading.reset();
    return Load(scene);
  }
  for (size_t i = 0; i <= content.ModuleCount() / kLoadingFrames; ++i) content.LoadNext();
}

}  // namespace tarnwick
