#include "cook/shading.h"

#include "engine/base/parallel.h"

namespace tarnwick::cook {
namespace {

constexpr int kSceneryRays = 192;
constexpr int kOtherRays = 96;
constexpr float kOcclusionReach = 2.2f;
constexpr float kBounceReach = 30;
/// A thing shades itself over this share of its size, so that small ones are not murky all over.
constexpr float kOwnReach = 0.35f;
/// How much the scenery darkens a movable thing. It must look right once it is pulled out of its corner.
constexpr float kPlaceShade = 0.55f;
/// A vertex that sees more backs of triangles than this share is inside another shape.
constexpr float kBuriedShare = 0.4f;
/// So is one that something lies flat upon, and which is therefore less open than this.
constexpr float kCoveredOpenness = 0.2f;
constexpr float kRefillShade = 0.7f;
constexpr int kRefillPasses = 4;
constexpr BakedLight kDeeplyBuried{.openness = 0.45f, .lampsSeen = 0.6f};

/// Empty for a buried vertex.
using Sample = std::optional<BakedLight>;

/// With `surroundings`, whose rays these must be, it also gathers their light.
Sample Gather(const Vertex& vertex, const RayScene& rays, int count, float reach,
              const Surroundings* surroundings) {
  const glm::mat3 axes = AxesAround(vertex.normal);
  BakedLight light;
  int backs = 0;
  for (int ray = 0; ray < count; ++ray) {
    const Vec2 disc = OnDisc(ray, count);
    const Vec3 direction = axes * Vec3(disc, std::sqrt(1 - glm::dot(disc, disc)));
    const auto hit = rays.Shoot(RayStart(vertex), direction, surroundings ? kBounceReach : reach);
    if (!hit) continue;
    light.openness -= (1 - glm::smoothstep(0.0f, reach, hit->distance)) / count;
    if (!hit->fromBehind && surroundings)
      light.bounce += surroundings->Radiance(*hit) / static_cast<float>(count);
    if (hit->fromBehind && hit->distance < reach && ++backs > count * kBuriedShare) return std::nullopt;
  }
  if (light.openness < kCoveredOpenness) return std::nullopt;
  if (surroundings) light.lampsSeen = surroundings->LampsSeen(vertex);
  return light;
}

struct Neighbours {
  void Add(const BakedLight& light) {
    sum = {sum.bounce + light.bounce, sum.openness + light.openness, sum.lampsSeen + light.lampsSeen};
    ++count;
  }
  BakedLight Shaded() const {
    return {sum.bounce * kRefillShade / count, sum.openness * kRefillShade / count, sum.lampsSeen / count};
  }

  BakedLight sum{Vec3(0), 0, 0};
  float count = 0;
};

// A buried vertex would bake black, and its triangles would carry that out into the open.
void RefillBuried(std::vector<Sample>& samples, const std::vector<uint32_t>& triangles) {
  std::vector<Neighbours> neighbours(samples.size());
  for (size_t corner = 0; corner < triangles.size(); ++corner) {
    const Sample& light = samples[triangles[corner]];
    if (!light) continue;
    for (size_t other = 0; other < 3; ++other) neighbours[triangles[corner - corner % 3 + other]].Add(*light);
  }
  for (size_t index = 0; index < samples.size(); ++index) {
    if (!samples[index] && neighbours[index].count > 0) samples[index] = neighbours[index].Shaded();
  }
}

std::vector<BakedLight> Shade(const Body& body, const RayScene& rays, int count, float reach,
                              const Surroundings* surroundings) {
  std::vector<Sample> samples(body.vertices.size());
  InParallel(samples.size(),
             [&](size_t i) { samples[i] = Gather(body.vertices[i], rays, count, reach, surroundings); });
  for (int pass = 0; pass < kRefillPasses; ++pass) RefillBuried(samples, body.triangles);
  std::vector<BakedLight> light;
  light.reserve(samples.size());
  for (const Sample& sample : samples) light.push_back(sample.value_or(kDeeplyBuried));
  return light;
}

}  // namespace

std::vector<BakedLight> ShadeScenery(const Body& body, const Surroundings& surroundings) {
  return Shade(body, surroundings.Rays(), kSceneryRays, kOcclusionReach, &surroundings);
}

std::vector<BakedLight> ShadeMovable(const Body& body, const Surroundings& surroundings) {
  const std::vector<BakedLight> place =
      Shade(body, surroundings.Rays(), kOtherRays, kOcclusionReach, &surroundings);
  std::vector<BakedLight> light = ShadeAlone(body);
  for (size_t i = 0; i < light.size(); ++i) {
    const float own = light[i].openness;
    light[i] = {place[i].bounce * own, own * glm::mix(1.0f, place[i].openness, kPlaceShade),
                glm::mix(1.0f, place[i].lampsSeen, kPlaceShade)};
  }
  return light;
}

std::vector<BakedLight> ShadeAlone(const Body& body) {
  const float reach = std::min(kOcclusionReach, glm::length(body.bounds.Extent()) * kOwnReach);
  return Shade(body, RayScene(body.vertices, body.opaque), kOtherRays, reach, nullptr);
}

}  // namespace tarnwick::cook
