#include "render/scene/model_tracker.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <thread>

#include "engine/base/hash.h"
#include "engine/base/parallel.h"
#include "engine/scene/world.h"
#include "render/mesh/coarsen.h"

namespace tarnwick {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kRestlessSeconds = 2;
/// Loaded at once under a deadline before the pace of loading is known: enough to keep every core busy.
const size_t kModelsAtOnce = std::max(1u, std::thread::hardware_concurrency());
/// Coarsened at once under a deadline: a few for each core, about a millisecond's work.
const size_t kCoarsenedAtOnce = 4 * kModelsAtOnce;
/// A coarse part is kept this long after it was last seen, so that a glide back to where the camera was does
/// not coarsen it again, while a camera at rest holds only the levels that it sees.
constexpr double kCoarseKeptSeconds = 5;

/// The finest cell, and the number of coarser ones, which double in size every two levels.
constexpr float kFinestCell = 0.02f;
constexpr int kCoarseLevels = 9;
constexpr float kLevelsPerDoubling = 2;
/// A cell as wide as this many pixels holds nothing that shows: bevels and seams look the same.
constexpr float kPixelsPerCell = 2.0f;
/// A coarse part that keeps more of the triangles than this is not worth its memory.
constexpr float kWorthwhileShare = 0.85f;

bool MayBeCoarsened(const DrawnPart& part) {
  return !part.restless && !part.IsTranslucent() && !part.IsDecal() &&
         part.mesh->surface.finish != Finish::Glow;
}

/// The coarsest level at which a part still looks the same; -1 if none does.
int LevelFor(const DrawnPart& part, const Resolution& resolution) {
  const Vec3 nearest = glm::clamp(resolution.eye, part.bounds.min, part.bounds.max);
  if (resolution.pixelAtOne == 0) return -1;
  const float cell = std::max(
      kPixelsPerCell * resolution.pixelAtOne * resolution.coarseness * glm::distance(nearest, resolution.eye),
      resolution.leastCell);
  if (cell < kFinestCell) return -1;
  return std::min(static_cast<int>(std::log2(cell / kFinestCell) * kLevelsPerDoubling), kCoarseLevels - 1);
}

bool IsShown(const Renderer& renderer, uint32_t layerMask) {
  return renderer.IsActive() && renderer.GetModel() && renderer.GetColor().a > 0 &&
         (layerMask >> renderer.Self().Layer() & 1) != 0;
}

/// A picture is read with the detail of whichever of its parts is seen the largest.
void Widen(std::map<std::string_view, float>& spans, std::string_view picture, float span) {
  float& widest = spans[picture];
  widest = std::max(widest, span);
}

double Milliseconds(Clock::duration time) { return std::chrono::duration<double, std::milli>(time).count(); }

}  // namespace

float PictureSpan(const MeshPart& mesh, const Mat4& matrix, const Bounds& bounds,
                  const Resolution& resolution) {
  // Nothing is seen from nearer than this.
  constexpr float kNearest = 0.05f;
  const float rate = mesh.leastPictureRate / LargestScale(matrix);
  if (rate == 0 || resolution.pixelAtOne == 0) return PictureCache::kWholeSpan;
  const float distance = glm::distance(glm::clamp(resolution.eye, bounds.min, bounds.max), resolution.eye);
  return 1 / (rate * resolution.pixelAtOne * std::max(distance, kNearest));
}

void ModelTracker::Survey(World& world, uint32_t layerMask, const AreaMap& areas) {
  m_Time = world.Time();
  m_ByArea.clear();
  std::erase_if(m_Entries, [](const auto& entry) { return !entry.second.renderer; });
  for (Renderer* renderer : world.All<Renderer>()) {
    if (!IsShown(*renderer, layerMask)) continue;
    Entry& entry = Track(*renderer);
    m_ByArea[areas.Holding(entry.bounds)].push_back(&entry);
  }
}

ModelTracker::Entry& ModelTracker::Track(Renderer& renderer) {
  const Look look{renderer.GetModel(), renderer.Self().WorldMatrix(), renderer.GetColor(),
                  renderer.Emission()};
  Entry& entry = m_Entries[&renderer];
  if (entry.look == look) return entry;
  if (entry.look.model) entry.restsFrom = m_Time + kRestlessSeconds;
  if (entry.look.model != look.model) entry.mesh = nullptr;
  entry.renderer = renderer;
  entry.look = look;
  entry.bounds = look.model->bounds.Transformed(look.matrix);
  entry.parts.clear();
  entry.coarse.clear();
  return entry;
}

PartList ModelTracker::PartsWithin(const Area* area, const Frustum& frustum, const Resolution& resolution) {
  const std::vector<Entry*> touched = Touching(area, frustum);
  Prepare(touched, resolution);
  const std::vector<PartOf> within = PartsOf(touched, frustum);
  if (resolution.seesPictures) KeepDetail(within, resolution);
  const std::vector<Coarse*> coarse = CoarseOf(within, resolution).of;
  PartList found;
  for (size_t i = 0; i < within.size(); ++i) {
    if (const DrawnPart* seen = AsSeen(*within[i].second, coarse[i])) found.push_back(seen);
  }
  return found;
}

bool ModelTracker::Foresee(const Area* area, const Frustum& frustum, const Resolution& resolution,
                           Deadline deadline) {
  const std::vector<Entry*> touched = Touching(area, frustum);
  return Prepare(touched, resolution, deadline) == Loaded::kNothing &&
         CoarseOf(PartsOf(touched, frustum), resolution, deadline).whole;
}

std::vector<ModelTracker::Entry*> ModelTracker::Touching(const Area* area, const Frustum& frustum) {
  std::vector<Entry*> touched = m_ByArea[area];
  std::erase_if(touched, [&](const Entry* entry) { return !frustum.Touches(entry->bounds); });
  return touched;
}

std::vector<ModelTracker::PartOf> ModelTracker::PartsOf(std::span<Entry* const> touched,
                                                        const Frustum& frustum) const {
  std::vector<PartOf> within;
  for (Entry* entry : touched) {
    for (DrawnPart& part : entry->parts) {
      part.restless = m_Time < entry->restsFrom;
      if (frustum.Touches(part.bounds)) within.emplace_back(entry, &part);
    }
  }
  return within;
}

// A view that comes to a new area sees a thousand parts from afar at once, and coarsening them one by one
// would take most of a frame.
ModelTracker::CoarseParts ModelTracker::CoarseOf(std::span<const PartOf> parts, const Resolution& resolution,
                                                 std::optional<Deadline> deadline) {
  CoarseParts coarse{.of = std::vector<Coarse*>(parts.size())};
  std::vector<std::pair<size_t, int>> unmade;  // By index in `parts`, and level.
  const auto keyOf = [&](size_t i, int level) {
    const auto& [entry, part] = parts[i];
    return std::pair(static_cast<size_t>(part - entry->parts.data()), level);
  };
  for (size_t i = 0; i < parts.size(); ++i) {
    const auto& [entry, part] = parts[i];
    const int level = MayBeCoarsened(*part) ? LevelFor(*part, resolution) : -1;
    if (level < 0) continue;
    const auto found = entry->coarse.find(keyOf(i, level));
    if (found != entry->coarse.end()) {
      coarse.of[i] = &found->second;
    } else {
      unmade.emplace_back(i, level);
    }
  }
  for (auto rest = std::span(unmade); !rest.empty();) {
    if (deadline && Clock::now() >= *deadline) {
      coarse.whole = false;
      break;
    }
    const auto share = rest.first(deadline ? std::min(kCoarsenedAtOnce, rest.size()) : rest.size());
    for (const auto& [i, level] : share) coarse.of[i] = &parts[i].first->coarse[keyOf(i, level)];
    InParallel(share.size(), [&](size_t n) {
      const auto [i, level] = share[n];
      MakeCoarse(*coarse.of[i], *parts[i].second, level);
    });
    rest = rest.subspan(share.size());
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!coarse.of[i]) continue;
    coarse.of[i]->part.picture = parts[i].second->picture;
    coarse.of[i]->lastSeen = m_Time;
  }
  return coarse;
}

void ModelTracker::MakeCoarse(Coarse& coarse, const DrawnPart& part, int level) {
  coarse.mesh =
      Coarsened(*part.mesh, kFinestCell * std::exp2(static_cast<float>(level) / kLevelsPerDoubling) /
                                LargestScale(part.matrix));
  coarse.isWorthIt = coarse.mesh.indices.size() < kWorthwhileShare * part.mesh->indices.size();
  if (!coarse.isWorthIt) coarse.mesh = {};
  coarse.part = part;
  coarse.part.mesh = &coarse.mesh;
  coarse.part.stamp = Hasher().Add(part.stamp).Add(level).Result();
}

const DrawnPart* ModelTracker::AsSeen(const DrawnPart& part, const Coarse* coarse) {
  if (!coarse || !coarse->isWorthIt) return &part;
  return coarse->mesh.indices.empty() ? nullptr : &coarse->part;
}

void ModelTracker::EndFrame() {
  for (auto& [renderer, entry] : m_Entries) {
    if (std::exchange(entry.wanted, false)) {
      std::erase_if(entry.coarse,
                    [&](const auto& coarse) { return coarse.second.lastSeen + kCoarseKeptSeconds < m_Time; });
      // So that what has been read again with less detail lets go of the picture with more.
      for (DrawnPart& part : entry.parts) {
        if (part.picture) part.picture = m_Pictures.Latest(part.mesh->surface.picture, part.picture);
      }
    } else if (entry.mesh) {
      entry.coarse.clear();
      entry.parts = std::vector<DrawnPart>();
      entry.mesh = nullptr;
    }
  }
  m_Meshes.EndFrame();
}

// Pictures that the view comes to see more of are read again side by side.
void ModelTracker::KeepDetail(std::span<const PartOf> parts, const Resolution& resolution) {
  std::map<std::string_view, float> spans;
  for (const DrawnPart* part : parts | std::views::values) {
    if (!part->picture) continue;
    Widen(spans, part->mesh->surface.picture,
          PictureSpan(*part->mesh, part->matrix, part->bounds, resolution));
  }
  m_Pictures.LoadTiled(spans, resolution.gliding);
  for (DrawnPart* part : parts | std::views::values) {
    if (part->picture)
      part->picture = m_Pictures.GetTiled(part->mesh->surface.picture, spans.at(part->mesh->surface.picture));
  }
}

ModelTracker::Loaded ModelTracker::Prepare(const Area* own, std::span<const Sighted> others,
                                           const Resolution& resolution, std::optional<Deadline> deadline) {
  std::vector<Entry*> entries = m_ByArea[own];
  for (const auto& [area, frustum] : others) {
    std::ranges::copy_if(m_ByArea[area], std::back_inserter(entries),
                         [&](const Entry* entry) { return frustum.Touches(entry->bounds); });
  }
  const Loaded loaded = Prepare(entries, resolution, deadline);
  std::map<std::string_view, float> spans;
  for (const Entry* entry : entries) {
    for (const DrawnPart& part : entry->parts) {
      if (part.picture)
        Widen(spans, part.mesh->surface.picture,
              PictureSpan(*part.mesh, part.matrix, part.bounds, resolution));
    }
  }
  m_Pictures.Need(spans);
  return loaded;
}

// Under a deadline, the pictures are read on other threads, and the parts are placed once they are in.
ModelTracker::Loaded ModelTracker::Prepare(std::span<Entry* const> entries, const Resolution& resolution,
                                           std::optional<Deadline> deadline) {
  std::vector<Entry*> unloaded;
  std::ranges::copy_if(entries, std::back_inserter(unloaded),
                       [](const Entry* entry) { return !entry->mesh; });
  size_t loaded = unloaded.size();
  if (deadline) {
    loaded = LoadBy(*deadline, unloaded);
  } else if (!unloaded.empty()) {
    Load(unloaded, resolution);
  }
  std::vector<Entry*> unplaced;
  std::ranges::copy_if(entries, std::back_inserter(unplaced),
                       [](const Entry* entry) { return entry->mesh && entry->parts.empty(); });
  const bool picturesIn = !deadline || m_Pictures.ReadAside(PictureSpans(unplaced, resolution));
  for (Entry* entry : entries) {
    entry->wanted = true;
    if (picturesIn && entry->mesh && entry->parts.empty()) PlaceParts(*entry, resolution);
  }
  if (loaded == 0 && picturesIn) return Loaded::kNothing;
  return loaded == unloaded.size() && picturesIn ? Loaded::kTheRest : Loaded::kSome;
}

size_t ModelTracker::LoadBy(Deadline deadline, std::span<Entry* const> missing) {
  size_t loaded = 0;
  while (loaded < missing.size() && (loaded == 0 || Clock::now() < deadline)) {
    const auto rest = missing.subspan(loaded);
    const auto slice = rest.first(SliceSize(rest, deadline));
    const size_t made = PiecesToMake(slice);
    const Clock::time_point start = Clock::now();
    LoadMeshes(slice);
    // Only the meshes that were made tell the pace, as those still at hand cost next to nothing; and it is
    // let fall by half at most, so that one quick slice does not have the next load all at once.
    if (made > 0) {
      const double pace = Milliseconds(Clock::now() - start) / static_cast<double>(made);
      m_MsPerPiece = std::max(pace, m_MsPerPiece / 2);
    }
    loaded += slice.size();
  }
  return loaded;
}

size_t ModelTracker::SliceSize(std::span<Entry* const> missing, Deadline deadline) const {
  if (m_MsPerPiece == 0) return std::min(kModelsAtOnce, missing.size());
  double piecesLeft = Milliseconds(deadline - Clock::now()) / m_MsPerPiece;
  size_t count = 0;
  do piecesLeft -= static_cast<double>(PiecesToMake(missing[count++]));
  while (count < missing.size() && piecesLeft >= static_cast<double>(PiecesToMake(missing[count])));
  return count;
}

size_t ModelTracker::PiecesToMake(const Entry* entry) const {
  const Model& model = *entry->look.model;
  return m_Meshes.Has(model) ? 0 : model.pieces.size();
}

size_t ModelTracker::PiecesToMake(std::span<Entry* const> entries) const {
  size_t pieces = 0;
  for (const Entry* entry : entries) pieces += PiecesToMake(entry);
  return pieces;
}

void ModelTracker::Load(std::span<Entry* const> entries, const Resolution& resolution) {
  LoadMeshes(entries);
  m_Pictures.LoadTiled(PictureSpans(entries, resolution), resolution.gliding);
}

void ModelTracker::LoadMeshes(std::span<Entry* const> entries) {
  std::vector<const Model*> models;
  for (const Entry* entry : entries) models.push_back(entry->look.model);
  for (auto each = entries.begin(); const auto& mesh : m_Meshes.Get(models)) (*each++)->mesh = mesh;
}

std::map<std::string_view, float> ModelTracker::PictureSpans(std::span<Entry* const> entries,
                                                             const Resolution& resolution) {
  std::map<std::string_view, float> spans;
  for (const Entry* entry : entries) {
    for (const MeshPart& part : *entry->mesh) {
      if (part.surface.picture.empty()) continue;
      Widen(spans, part.surface.picture,
            PictureSpan(part, entry->look.matrix, part.bounds.Transformed(entry->look.matrix), resolution));
    }
  }
  return spans;
}

void ModelTracker::PlaceParts(Entry& entry, const Resolution& resolution) {
  const auto& [model, matrix, color, emission] = entry.look;
  const Hasher look = Hasher().Add(model->placedHash).Add(matrix).Add(color).Add(emission);
  for (const MeshPart& mesh : *entry.mesh) {
    const Bounds bounds = mesh.bounds.Transformed(matrix);
    const float span = PictureSpan(mesh, matrix, bounds, resolution);
    const uint64_t stamp = Hasher(look).Add(entry.parts.size()).Result();
    entry.parts.push_back(
        {.mesh = &mesh,
         .matrix = matrix,
         .bounds = bounds,
         .color = color,
         .emission = emission,
         .picture = mesh.surface.picture.empty() ? nullptr : m_Pictures.GetTiled(mesh.surface.picture, span),
         .stamp = stamp,
         .finest = stamp});
  }
}

}  // namespace tarnwick
