#include "render/frame_renderer.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/scene/world.h"
#include "engine/view/screen_transition.h"
#include "render/canvas_pass.h"
#include "render/scene/scene_pass.h"

namespace tarnwick {
namespace {

/// A target that only some frames need, let go of after a frame that does not.
class ScratchTarget {
 public:
  const TextureTarget& Get(Size size) {
    m_Used = true;
    if (!m_Target || m_Target->Contents().Extent() != size) m_Target.emplace(size);
    return *m_Target;
  }
  void EndFrame() {
    if (!std::exchange(m_Used, false)) m_Target.reset();
  }

 private:
  std::optional<TextureTarget> m_Target;
  bool m_Used = false;
};

struct Targets {
  explicit Targets(Size size) : frame(size), half((size + 1) / 2), samples(size) {
    // A software renderer sets up a stretched copy the first time it does one, which takes as long as a few
    // frames; so one is done here, before anything is shown, rather than when the first glide starts.
    half.CopyTo(frame.Name(), {Vec2(0), Vec2(2)}, {Vec2(0), Vec2(1)});
  }

  /// Made for the frames that lay a view over the others, and let go of after one that does not.
  const TextureTarget& Overlay() { return overlay.Get(frame.Contents().Extent()); }
  /// Of a view drawn smaller, before it is stretched; made and let go of as the overlay is.
  const TextureTarget& Smaller(Size size) { return smaller.Get(size); }
  void EndFrame() {
    overlay.EndFrame();
    smaller.EndFrame();
  }

  TextureTarget frame;
  ScratchTarget overlay;
  ScratchTarget smaller;
  TextureTarget half;
  MultisampleTarget samples;
};

std::vector<Camera*> CamerasInOrder(World& world) {
  std::vector<Camera*> cameras = world.All<Camera>();
  std::erase_if(cameras, [](const Camera* camera) { return !camera->IsActive(); });
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

struct CanvasSprites {
  const Canvas* canvas;
  std::vector<Sprite> sprites;
};

/// Where a sprite of one solid colour hides all that lies behind it, in pixels; or nothing.
Rect SolidArea(const Sprite& sprite) {
  if (!sprite.picture.empty() || sprite.bitmap || !sprite.triangles.empty() || sprite.color.a < 1) return {};
  Rect area{TransformPoint(sprite.toScreen, Vec3(sprite.area.min, 0)),
            TransformPoint(sprite.toScreen, Vec3(sprite.area.max, 0))};
  area = {glm::min(area.min, area.max), glm::max(area.min, area.max)};
  return sprite.clip.IsEmpty() ? area : area.Intersection(sprite.clip);
}

/// What is left of a view once the bars across its top and bottom are drawn over it.
Rect UnderBars(Rect view, std::span<const CanvasSprites> over) {
  constexpr float kLeeway = 0.5f;
  Rect shown = view;
  for (const auto& [canvas, sprites] : over) {
    for (const Sprite& sprite : sprites) {
      const Rect bar = SolidArea(sprite);
      if (bar.IsEmpty() || bar.min.x > view.min.x + kLeeway || bar.max.x < view.max.x - kLeeway) continue;
      if (bar.min.y <= view.min.y + kLeeway) shown.min.y = std::max(shown.min.y, bar.max.y);
      if (bar.max.y >= view.max.y - kLeeway) shown.max.y = std::min(shown.max.y, bar.min.y);
    }
  }
  return shown;
}

Shot ShotOf(const Camera& camera, std::span<const CanvasSprites> over, float cover) {
  const Rect pixels = camera.PixelRect();
  const View view{camera.ViewMatrix(),
                  camera.ProjectionMatrix(),
                  camera.Self().Position(),
                  {glm::round(pixels.min), glm::round(pixels.max)},
                  static_cast<uint32_t>(camera.layers)};
  Shot shot{view, !camera.background && Camera::Main(camera.GetWorld()).Get() != &camera};
  shot.cover = cover;
  const Rect shown = UnderBars(view.viewport, over);
  const Vec2 toView = 2.0f / view.viewport.Extent();
  shot.shown = {(shown.min - view.viewport.min) * toView - 1.0f,
                (shown.max - view.viewport.min) * toView - 1.0f};
  return shot;
}

void Fill(const Target& target, Rect area, Color color) {
  target.Use(area);
  ClipTo(area);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

class FrameRenderer::Passes {
 public:
  explicit Passes(const std::filesystem::path& assets)
      : m_Gpu{PictureCache(assets / "pictures")}, m_Scene(assets, m_Gpu, m_Covers) {}

  DrawStats Draw(World& world, Size screen);
  const TextureTarget& Frame() const { return MadeTargets().frame; }
  void ForgetShadows() { m_Scene.ForgetShadows(); }

 private:
  /// The first frame makes them.
  const Targets& MadeTargets() const {
    if (!m_Targets) throw std::logic_error("nothing has been drawn yet");
    return *m_Targets;
  }

  void DrawCamera(Targets& targets, const Camera& camera, std::span<const CanvasSprites> over);
  /// How much of it the cover is to hide: all, if the frame was spent getting it ready behind the cover.
  float DrawView(Targets& targets, const Camera& camera, std::span<const CanvasSprites> over, float cover);
  void DrawCanvas(std::span<const Sprite> sprites);

  Gpu m_Gpu;
  CoverPasses m_Covers{m_Gpu.stats};
  ScenePass m_Scene;
  CanvasPass m_Canvases{m_Gpu};
  std::optional<Targets> m_Targets;
};

DrawStats FrameRenderer::Passes::Draw(World& world, Size screen) {
  m_Gpu.stats = {};
  Targets& targets =
      !m_Targets || Frame().Contents().Extent() != screen ? m_Targets.emplace(screen) : *m_Targets;
  Fill(Frame(), Frame().Whole(), kClear);
  std::vector<CanvasSprites> canvases;
  for (const Canvas* canvas : CanvasesInOrder(world)) canvases.push_back({canvas, canvas->Sprites()});
  auto canvas = canvases.begin();
  for (const Camera* camera : CamerasInOrder(world)) {
    while (canvas != canvases.end() && canvas->canvas->Order() < camera->depth)
      DrawCanvas((canvas++)->sprites);
    DrawCamera(targets, *camera, {canvas, canvases.end()});
  }
  while (canvas != canvases.end()) DrawCanvas((canvas++)->sprites);
  targets.EndFrame();
  m_Scene.EndFrame();
  m_Gpu.pictures.EndFrame();
  return m_Gpu.stats;
}

void FrameRenderer::Passes::DrawCamera(Targets& targets, const Camera& camera,
                                       std::span<const CanvasSprites> over) {
  const ScreenTransition* transition = camera.Self().TryGet<ScreenTransition>();
  float cover = transition ? transition->Cover() : 0;
  if (camera.layers != 0 && camera.fieldOfView > 0 && !camera.PixelRect().IsEmpty()) {
    cover = DrawView(targets, camera, over, cover);
  } else if (camera.background) {
    Fill(Frame(), camera.PixelRect(), *camera.background);
  }
  if (cover > 0) m_Covers.DrawTransition(Frame(), cover, camera.PixelRect());
}

float FrameRenderer::Passes::DrawView(Targets& targets, const Camera& camera,
                                      std::span<const CanvasSprites> over, float cover) {
  const Shot asked = ShotOf(camera, over, cover);
  const std::optional<Shot> drawnShot = m_Scene.Draw(camera, asked, targets.samples);
  if (!drawnShot) return 1;
  const Shot& shot = *drawnShot;
  const Rect viewport = asked.view.viewport;
  if (shot.isOverlay) {
    const TextureTarget& overlay = targets.Overlay();
    targets.samples.CopyTo(overlay.Name(), viewport);
    m_Covers.LayOver(targets.frame, overlay.Contents(), viewport);
    return shot.cover;
  }
  const Rect drawn = shot.view.viewport;
  if (drawn == viewport) {
    targets.samples.CopyTo(targets.frame.Name(), viewport);
  } else {
    // Samples are copied only to the same pixels, and the copy then stretched.
    const TextureTarget& smaller = targets.Smaller(Size(drawn.max));
    targets.samples.CopyTo(smaller.Name(), drawn);
    smaller.CopyTo(targets.frame.Name(), drawn, viewport);
  }
  if (shot.alphaByDepth != Vec2(0)) m_Covers.Soften(targets.frame, targets.half, viewport);
  return shot.cover;
}

void FrameRenderer::Passes::DrawCanvas(std::span<const Sprite> sprites) {
  Frame().Use(Frame().Whole());
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  m_Canvases.Draw(sprites, Frame().Contents().Extent());
}

FrameRenderer::FrameRenderer(const std::filesystem::path& assets)
    : m_Passes(std::make_unique<Passes>(assets)) {}

FrameRenderer::~FrameRenderer() = default;

DrawStats FrameRenderer::Draw(World& world, Size screen) { return m_Passes->Draw(world, screen); }

void FrameRenderer::ForgetShadows() { m_Passes->ForgetShadows(); }

Bitmap FrameRenderer::ReadPixels(Rect area) const {
  Bitmap bitmap = m_Passes->Frame().Read(area);
  for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += Bitmap::kChannels) bitmap.pixels[alpha] = 255;
  return bitmap;
}

void FrameRenderer::CopyToWindow() const { m_Passes->Frame().CopyTo(0, m_Passes->Frame().Whole()); }

void FrameRenderer::Finish() const { glFinish(); }

}  // namespace tarnwick
