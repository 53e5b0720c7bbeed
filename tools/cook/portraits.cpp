/*
 * Photographs each template that has a Portrait and saves it with a transparent background. The
 * key is hashed from the blueprint and the shaders before anything is placed. The templates then
 * take turns on one stage, which is why this runs one by one and each sitter is removed before the
 * next.
 */
#include "cook/portraits.h"

#include <algorithm>

#include "cook/swatches.h"
#include "engine/base/hash.h"
#include "engine/view/portrait.h"
#include "platform/png.h"
#include "render/gl/program.h"

namespace tarnwick::cook {
namespace {

/// Raise it when anything but the shaders changes how a portrait is drawn.
constexpr int kPortraitVersion = 1;

bool HasPortrait(const Blueprint& root) {
  return std::ranges::any_of(root.components,
                             [](const Value& c) { return c["class"].AsText() == "Portrait"; });
}

void AddLook(Hasher& key, const Blueprint& object, Swatches& swatches) {
  // The number of children keeps trees of different form apart: two children, or a child with its
  // own child, would otherwise feed the same values in the same order.
  key.Add(object.active).Add(object.children.size());
  if (object.model) key.Add(object.model->placedHash).Add(swatches.Stamp(*object.model));
  for (const Value& component : object.components) key.Add(component.Hash());
  for (const Blueprint& child : object.children) AddLook(key, child, swatches);
}

Bitmap ShotOver(Stage& stage, Color background) {
  stage.GetCamera().background = background;
  return stage.Shot();
}

// The share of the background that a pixel lets through is how much it differs over black and over white.
Bitmap CutOut(Bitmap overBlack, const Bitmap& overWhite) {
  for (size_t i = 0; i < overBlack.pixels.size(); i += Bitmap::kChannels) {
    uint8_t* pixel = &overBlack.pixels[i];
    // Taking the largest channel as a lower bound keeps the division below from exceeding 255.
    const int alpha =
        std::max<int>({std::min(255 - overWhite.pixels[i + 1] + pixel[1], 255), pixel[0], pixel[2]});
    // Undoes the blending with black. A channel of 50 over black and 155 over white gives alpha
    // 255 - 155 + 50 = 150, and the colour 50 * 255 / 150 = 85. Where alpha is 0 the channels are
    // 0 too, and the 1 only avoids dividing by zero.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * 255 / std::max(alpha, 1);
    pixel[3] = alpha;
  }
  return overBlack;
}

Bitmap Draw(Stage& stage, const Portrait& portrait) {
  if (portrait.size < 1 || portrait.size > kLargestPortrait)
    throw ContentError("the portrait's size is out of range");
  // A portrait of 256 fills 256 / 1024 = 0.25 of the stage along each axis.
  stage.GetCamera().viewport.max = Vec2(portrait.size / float{kLargestPortrait});
  portrait.Self().SetEuler(portrait.rot);
  stage.Frame(portrait.Self(), {portrait.pitch, 0, 0});
  // C++ may take these two shots in either order, so each sets its own background first.
  return CutOut(ShotOver(stage, kBlack), ShotOver(stage, kWhite));
}

void Cook(Stage& stage, const Template& sitter, uint64_t key, Shelf& shelf) {
  // Needed even if the file can be reused, since its name is read from the placed component.
  Object& copy = stage.Add(sitter);
  const Portrait& portrait = *copy.Get<Portrait>();
  const std::string file = "pictures/" + portrait.picture + ".png";
  if (!shelf.Reuse(file, key))
    shelf.Make(file, key, [&](const auto& output) { SavePng(Draw(stage, portrait), output); });
  stage.Remove(copy);
}

}  // namespace

int CookPortraits(const Folders& folders, Stage& emptyStage) {
  Shelf shelf(folders, "portraits");
  Swatches swatches(folders.assets);
  const Hasher studio = Hasher().Add(kPortraitVersion).Add(HashOfShaders());
  for (const auto& entry : emptyStage.GetWorld().Content().All()) {
    if (!HasPortrait(entry.second.root)) continue;
    Hasher key = studio;
    AddLook(key, entry.second.root, swatches);
    Within(entry.first, [&] { Cook(emptyStage, {entry.first}, key.Result(), shelf); });
  }
  return shelf.Close();
}

}  // namespace tarnwick::cook
