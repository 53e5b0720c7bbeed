/*
 * Bakes light for the models of the building and of the content library into files on a Shelf.
 * Renderers and lamps are sorted by area, and each model of the building is shaded with the
 * surroundings of its place; the library's templates are shaded alone. A model is baked once per
 * run, and the building comes first, so its placed light wins over the version shaded alone. Keys
 * hashed from the inputs decide whether an existing file is reused.
 */
#include "cook/bake.h"

#include <set>

#include "cook/shading.h"
#include "engine/base/hash.h"
#include "engine/scene/renderer.h"
#include "engine/view/light.h"
#include "render/mesh/lit_mesh.h"
#include "render/scene/area_map.h"

namespace tarnwick::cook {
namespace {

/// Raise it when the shading or the meshing of shapes changes, so that everything is baked anew.
constexpr int kBakeVersion = 2;

/// An area's share of the building. What lies in no area makes one more.
struct Place {
  std::vector<const Renderer*> renderers;
  std::vector<Lamp> lamps;
};

std::map<const Area*, Place> SortIntoPlaces(World& world) {
  const AreaMap areas(world);
  std::map<const Area*, Place> places;
  for (const Renderer* renderer : world.All<Renderer>()) {
    if (!renderer->GetModel()) continue;
    // The model's own bounds are moved to where the renderer stands, since the area depends on the
    // position in the world.
    const Bounds box = renderer->GetModel()->bounds.Transformed(renderer->Self().WorldMatrix());
    places[areas.Holding(box)].renderers.push_back(renderer);
  }
  for (const Light* light : world.All<Light>()) {
    // A lamp that is off is kept with isLit false. PlaceKey includes that flag, so switching a
    // lamp bakes its place anew.
    const Lamp lamp{light->Position(), Linear(light->color) * light->strength, light->Self().IsActive()};
    places[areas.Holding(lamp.position)].lamps.push_back(lamp);
  }
  return places;
}

class Baker {
 public:
  explicit Baker(const Folders& folders) : m_Shelf(folders, "light"), m_Swatches(folders.assets) {}

  void BakePlace(const Place& place, const Ambience& ambience) {
    const uint64_t placeKey = PlaceKey(place, ambience);
    std::optional<Surroundings> surroundings;
    for (const Renderer* renderer : place.renderers) {
      Bake(*renderer->GetModel(), renderer->Self().WorldMatrix(), placeKey, [&](const Body& body) {
        // Built for the first model that needs baking and shared by the rest of the place; if all
        // files can be reused, it is not built at all.
        if (!surroundings) surroundings.emplace(Scenery(place), ambience, place.lamps);
        return (renderer->IsFixed() ? ShadeScenery : ShadeMovable)(body, *surroundings);
      });
    }
  }

  void BakeAlone(const Blueprint& object) {
    // The model stays unmoved and its place key is 0, so changes to the building leave its key
    // alone.
    if (object.model) Bake(*object.model, Mat4(1), 0, ShadeAlone);
    for (const Blueprint& child : object.children) BakeAlone(child);
  }

  int Close() { return m_Shelf.Close(); }

 private:
  template <class Shade>
  void Bake(const Model& model, const Mat4& matrix, uint64_t placeKey, const Shade& shade) {
    // The game's own scene holds the building once more.
    if (!m_Done.insert(model.placedHash).second) return;
    // The version, the place and the model all enter the key, so a change in one of them gives a
    // new key.
    const uint64_t key = Hasher().Add(kBakeVersion).Add(placeKey).Add(ModelKey(model)).Result();
    if (m_Shelf.Reuse(BakedLightFile(model), key)) return;
    Body body;
    body.Add(model, matrix, m_Swatches);
    m_Shelf.Make(BakedLightFile(model), key,
                 [&](const auto& output) { SaveBakedLight(shade(body), output); });
  }

  uint64_t ModelKey(const Model& model) {
    return Hasher().Add(model.placedHash).Add(m_Swatches.Stamp(model)).Result();
  }

  // Movable things are left out, so that a change to one of them bakes nothing else.
  uint64_t PlaceKey(const Place& place, const Ambience& ambience) {
    Hasher key = Hasher().Add(ambience.key).Add(ambience.keyStrength);
    for (const Lamp& lamp : place.lamps) key.Add(lamp.position).Add(lamp.color).Add(lamp.isLit);
    for (const Renderer* renderer : place.renderers) {
      if (renderer->IsFixed()) key.Add(ModelKey(*renderer->GetModel()));
    }
    return key.Result();
  }

  // Takes the same fixed renderers that PlaceKey hashes. The two must agree, or a change of
  // scenery could leave old light in use.
  Body Scenery(const Place& place) {
    Body scenery;
    for (const Renderer* renderer : place.renderers) {
      if (renderer->IsFixed()) scenery.Add(*renderer->GetModel(), renderer->Self().WorldMatrix(), m_Swatches);
    }
    return scenery;
  }

  Shelf m_Shelf;
  Swatches m_Swatches;
  std::set<uint64_t> m_Done;
};

}  // namespace

int BakeLight(const Folders& folders, Stage& stage) {
  Baker baker(folders);
  Object& building = stage.Add(Stage::kSubject);
  for (const auto& [area, place] : SortIntoPlaces(stage.GetWorld()))
    baker.BakePlace(place, area ? area->ambience : Ambience());
  // By now m_Done holds the building's models, so only those not yet met are baked here.
  for (const auto& [name, entry] : stage.GetWorld().Content().All()) baker.BakeAlone(entry.root);
  stage.Remove(building);
  return baker.Close();
}

}  // namespace tarnwick::cook
