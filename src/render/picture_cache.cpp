#include "render/picture_cache.h"

#include <chrono>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/parallel.h"
#include "platform/png.h"

namespace tarnwick {
namespace {

/// Edges meet if they differ by less than this share of what any two parts of the picture differ by.
constexpr float kSeamTolerance = 0.4f;

const Bitmap kWhitePixel{{1, 1}, {255, 255, 255, 255}};

int Difference(const Bitmap& bitmap, Size a, Size b) {
  int sum = 0;
  for (int c = 0; c < Bitmap::kChannels; ++c)
    sum += std::abs(bitmap.At(a.x, a.y)[c] - bitmap.At(b.x, b.y)[c]);
  return sum;
}

GLenum WrapAlong(const Bitmap& bitmap, int axis) {
  float seam = 0;
  float anywhere = 0;
  for (Size near(0); near[1 - axis] < bitmap.size[1 - axis]; ++near[1 - axis]) {
    Size far = near;
    far[axis] = bitmap.size[axis] - 1;
    seam += static_cast<float>(Difference(bitmap, near, far));
    anywhere += static_cast<float>(Difference(bitmap, near, Size(37, 59) * near[1 - axis] % bitmap.size));
  }
  return seam <= anywhere * kSeamTolerance ? GL_REPEAT : GL_MIRRORED_REPEAT;
}

}  // namespace

bool HasAlpha(const Bitmap& bitmap) {
  // The seams between a drawing's shapes let a little through, which nobody meant.
  constexpr int kNearlyOpaque = 160;
  for (size_t i = 3; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
    if (bitmap.pixels[i] < kNearlyOpaque) return true;
  }
  return false;
}

namespace {

bool LacksDetail(const PictureCache::Picture& picture, Vec2 shown) {
  return picture.finest != picture.texture.Extent() && glm::any(glm::lessThan(Vec2(picture.finest), shown));
}

bool LacksDetailOverSpan(const PictureCache::Picture& picture, float span) {
  return LacksDetail(picture, ShownSize(picture.texture.Extent(), span));
}

/// A picture is read again with less detail once it has held a level more than it may be drawn with for this
/// many frames in a row (three seconds). It keeps a margin, so that the eye has to come a good deal nearer
/// before it is read in full again.
constexpr int kSurplusFramesBeforeShedding = 180;
constexpr float kMarginKeptWhenShedding = 1.4f;

bool HoldsSurplusOverSpan(const PictureCache::Picture& picture, float span) {
  const Vec2 shown = ShownSize(picture.texture.Extent(), span);
  return glm::all(glm::greaterThanEqual(Vec2(picture.finest), 2 * kMarginKeptWhenShedding * shown));
}

}  // namespace

Sampling TilingOf(const Bitmap& bitmap) { return {true, WrapAlong(bitmap, 0), WrapAlong(bitmap, 1)}; }

Vec2 ShownSize(Size picture, float span) {
  if (std::isinf(span)) return PictureCache::kAllDetail;
  const Vec2 size(picture);
  return size * span / std::sqrt(size.x * size.y);
}

const Texture& PictureCache::Get(std::string_view name, Vec2 shown) {
  Pictures::Held known = m_Sprites.Find(name);
  if (known && LacksDetail(*known, shown)) {
    m_Replaced.push_back(known);
    m_Sprites.Forget(name);
    known = Keep(name, Prepare(name, false, {}), m_Sprites);
  }
  return (known ? known : Keep(name, Prepare(name, false, {.shown = shown}), m_Sprites))->texture;
}

std::shared_ptr<const PictureCache::Picture> PictureCache::GetTiled(std::string_view name, float span) {
  const Pictures::Held known = FindTiled(name, span);
  return known ? known : Keep(name, PrepareTiled(name, span), m_Tiled);
}

void PictureCache::LoadTiled(const std::map<std::string_view, float>& spanByName, bool hurried) {
  TakeFinishedReadings();
  std::vector<std::pair<std::string_view, float>> missing;
  for (auto [name, span] : spanByName) {
    if (hurried) {
      StartRereading(name, span);
    } else if (const auto reading = m_Readings.find(name); reading != m_Readings.end()) {
      const Pictures::Held known = m_Tiled.Find(name);
      if (!known || LacksDetailOverSpan(*known, span)) Take(reading);
    }
    if (!FindTiled(name, span)) missing.emplace_back(name, span);
  }
  std::vector<Prepared> prepared(missing.size());
  InParallel(missing.size(),
             [&](size_t i) { prepared[i] = PrepareTiled(missing[i].first, missing[i].second); });
  for (size_t i = 0; i < missing.size(); ++i) Keep(missing[i].first, std::exchange(prepared[i], {}), m_Tiled);
}

// One that is known with too little detail is read again, and kept for those who hold it meanwhile.
bool PictureCache::ReadAside(const std::map<std::string_view, float>& spanByName) {
  TakeFinishedReadings();
  bool allIn = true;
  for (auto [name, span] : spanByName) {
    const Pictures::Held known = m_Tiled.Find(name);
    if (known && !LacksDetailOverSpan(*known, span)) continue;
    if (known) {
      StartRereading(name, span);
    } else if (!m_Readings.contains(name)) {
      StartReading(name, span);
    }
    allIn = false;
  }
  return allIn;
}

// Those who hold a picture that is read again in full keep theirs until they ask again; one that is read for
// the first time is waited for.
PictureCache::Pictures::Held PictureCache::FindTiled(std::string_view name, float& span) {
  Pictures::Held known = m_Tiled.Find(name);
  auto reading = m_Readings.find(name);
  if (!known && reading != m_Readings.end()) {
    known = Take(reading);
    reading = m_Readings.end();
  }
  if (!known || reading != m_Readings.end() || !LacksDetailOverSpan(*known, span)) return known;
  m_Tiled.Forget(name);
  span = kWholeSpan;
  return nullptr;
}

void PictureCache::StartRereading(std::string_view name, float span) {
  const Pictures::Held known = m_Tiled.Find(name);
  if (!known || m_Readings.contains(name) || !LacksDetailOverSpan(*known, span)) return;
  StartReading(name, kWholeSpan);
}

void PictureCache::StartReading(std::string_view name, float span) {
  m_Readings.emplace(name, std::async(std::launch::async, [this, name = std::string(name), span] {
                       return PrepareTiled(name, span);
                     }));
}

void PictureCache::TakeFinishedReadings() {
  using namespace std::chrono_literals;
  for (auto reading = m_Readings.begin(); reading != m_Readings.end();) {
    if (reading->second.wait_for(0s) != std::future_status::ready) {
      ++reading;
      continue;
    }
    Take(std::exchange(reading, std::next(reading)));
  }
}

PictureCache::Pictures::Held PictureCache::Take(Readings::iterator reading) {
  const std::string& name = reading->first;
  if (const Pictures::Held known = m_Tiled.Find(name)) m_Replaced.push_back(known);
  m_Tiled.Forget(name);
  Pictures::Held kept = Keep(name, reading->second.get(), m_Tiled);
  m_Readings.erase(reading);
  return kept;
}

void PictureCache::Need(const std::map<std::string_view, float>& spanByName) {
  for (const auto& [name, span] : spanByName) {
    auto [found, isNew] = m_Needed.try_emplace(std::string(name), span);
    if (!isNew) found->second = std::max(found->second, span);
  }
}

std::shared_ptr<const PictureCache::Picture> PictureCache::Latest(
    std::string_view name, const std::shared_ptr<const Picture>& held) {
  Pictures::Held latest = m_Tiled.Find(name);
  return latest ? latest : held;
}

void PictureCache::ShedSurplus() {
  std::erase_if(m_SurplusFrames, [&](const auto& entry) { return !m_Needed.contains(entry.first); });
  for (const auto& [name, span] : m_Needed) {
    const Pictures::Held known = m_Tiled.Find(name);
    if (!known || m_Readings.contains(name) || !HoldsSurplusOverSpan(*known, span)) {
      m_SurplusFrames.erase(name);
      continue;
    }
    if (++m_SurplusFrames[name] < kSurplusFramesBeforeShedding) continue;
    m_SurplusFrames.erase(name);
    StartReading(name, span * kMarginKeptWhenShedding);
  }
  m_Needed.clear();
}

void PictureCache::EndFrame() {
  ShedSurplus();
  m_Replaced.clear();
  m_Sprites.EndFrame();
  m_Tiled.EndFrame();
}

// The picture read is made into its levels in place, and a model's opaque one packed, so that the many read
// at once when a view comes to a new area hold no more than they need.
PictureCache::Prepared PictureCache::Prepare(std::string_view name, bool tiled, const Detail& detail) const {
  std::optional<Bitmap> read = name.empty() ? kWhitePixel : LoadPng(m_Folder / (std::string(name) + ".png"));
  const bool found = read.has_value();
  Bitmap bitmap = std::move(read).value_or(kWhitePixel);
  const Sampling sampling = tiled ? TilingOf(bitmap) : Sampling{.mipmaps = true};
  const bool hasAlpha = HasAlpha(bitmap);
  const Vec2 shown = glm::min(detail.shown, ShownSize(bitmap.size, detail.span));
  Prepared prepared{found, LevelsOf(std::move(bitmap), sampling.mipmaps, shown), sampling, hasAlpha};
  if (tiled && !hasAlpha) prepared.levels.PackOpaque();
  return prepared;
}

PictureCache::Pictures::Held PictureCache::Keep(std::string_view name, const Prepared& prepared,
                                                Pictures& in) {
  if (!prepared.found) LogError("There is no picture \"{}\"", name);
  return in.Add(
      std::string(name),
      {Texture(prepared.levels, prepared.sampling), prepared.hasAlpha, prepared.levels.levels.front().size},
      prepared.levels.Bytes());
}

}  // namespace tarnwick
