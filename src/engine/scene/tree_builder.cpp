/*
 * Builds a copy of a blueprint tree in two passes. Fill first creates the objects and attaches
 * their components, noting each with its settings; Configure then applies those settings. A
 * ContentError in either pass removes the copy and is thrown again with the source's file name.
 */
#include "engine/scene/tree_builder.h"

#include "engine/scene/renderer.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

std::unique_ptr<Object> MakeObject(World& world, const Blueprint& blueprint) {
  return std::make_unique<Object>(world, blueprint.name, blueprint.tag);
}

}  // namespace

Object& TreeBuilder::Build(const ContentLibrary::Entry& source, Object& parent) {
  // Adopted before it is filled, because RefreshActive and Path read the parent.
  Object& root = parent.Adopt(MakeObject(parent.GetWorld(), source.root));
  // A build that failed may have left entries for components that are gone.
  m_Unconfigured.clear();
  try {
    Fill(root, source.root);
    // Only now, because a setting may refer to any object of the copy.
    for (const Unconfigured& pending : m_Unconfigured) Configure(pending);
  } catch (const ContentError& error) {
    // The returned owner is dropped, which destroys the half-built copy.
    root.Detach();
    throw ContentError(source.file + ": " + error.what());
  }
  return root;
}

void TreeBuilder::Fill(Object& object, const Blueprint& blueprint) {
  object.m_Pose = blueprint.pose;
  object.m_Layer = blueprint.layer;
  object.m_ActiveSelf = blueprint.active;
  object.RefreshActive();
  if (!blueprint.tag.empty()) object.GetWorld().AddTagged(object);
  Within(object.Path(), [&] { AddComponents(object, blueprint); });
  for (const Blueprint& child : blueprint.children)
    Fill(object.Adopt(MakeObject(object.GetWorld(), child)), child);
}

void TreeBuilder::AddComponents(Object& object, const Blueprint& blueprint) {
  for (const Value& settings : blueprint.components) {
    // Make gives null for an unknown class when those are skipped, and its settings are then
    // passed over.
    if (auto component = m_Classes.Make(settings["class"].AsText())) {
      m_Unconfigured.push_back({&object.Attach(std::move(component)), &settings});
    }
  }
  if (!blueprint.model) return;
  // The blueprint may already have listed a Renderer to give it settings; a second one would show
  // the model apart from them.
  if (!object.TryGet<Renderer>()) object.Attach(std::make_unique<Renderer>());
  object.TryGet<Renderer>()->SetModel(blueprint.model);
}

void TreeBuilder::Configure(const Unconfigured& pending) {
  Object& object = pending.component->Self();
  Description description;
  pending.component->Describe(description);
  SettingSource source{object};
  Within(object.Path() + ": " + (*pending.settings)["class"].AsText(),
         [&] { description.Apply(*pending.settings, source); });
  m_Assets.insert(m_Assets.end(), source.assets.begin(), source.assets.end());
}

}  // namespace tarnwick
