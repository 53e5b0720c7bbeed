/*
 * Draws passes that fill a viewport with a single triangle: sky, blur, overlays, transitions and
 * the restoring of kept pixels. Each sets its program and uniforms and then calls Cover; those
 * that blend a picture over the frame choose the blend function first and go through Blend. They
 * change OpenGL state without putting all of it back, so the order of passes matters.
 */
#include "render/scene/cover_passes.h"

#include "engine/scene/world.h"
#include "render/scene/lighting.h"

namespace tarnwick {
namespace {

/// As a share of the view's width.
constexpr float kBlurRadius = 0.0075f;
/// Stars and moon are the picture's jewels, and stay nearly sharp behind a close-up.
constexpr float kSkySoftness = 0.35f;

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

}  // namespace

void CoverPasses::DrawSky(const Sky& sky, const Shot& shot) {
  const Mat4& projection = shot.view.projection;
  // Undoes the projection's scaling, so that a point on the screen becomes a direction at depth 1,
  // which the inverse view then turns into the world.
  const Mat4 spread = Pose{.scale = {1 / projection[0][0], 1 / projection[1][1], 1}}.ToMatrix();
  m_Sky.Use();
  m_Sky.Set("uViewToWorld", glm::inverse(shot.view.view) * spread);
  m_Sky.Set("uZenith", Rgb(sky.zenith));
  m_Sky.Set("uMiddle", Rgb(sky.middle));
  m_Sky.Set("uHorizon", Rgb(sky.horizon));
  m_Sky.Set("uGlow", Rgb(sky.glow));
  m_Sky.Set("uTowardsGlow", Heading(sky.glowYaw, 0));
  m_Sky.Set("uTowardsMoon", Heading(sky.moonYaw, sky.moonElevation));
  m_Sky.Set("uMoonRadius", glm::radians(sky.moonSize) / 2);
  m_Sky.Set("uStars", sky.stars);
  m_Sky.Set("uPixelAngle", 2.4f / projection[1][1] / shot.view.viewport.Extent().y);
  m_Sky.Set("uTime", static_cast<float>(sky.GetWorld().Time()));
  // The sky's alpha is its share of blur, which Soften reads from the frame; it is 0 when the shot
  // softens nothing.
  m_Sky.Set("uAlpha", shot.alphaByDepth == Vec2(0) ? 0 : kSkySoftness);
  m_Sky.Set("uVignette", shot.Vignette());
  // Depth writes stay off after this pass.
  glDepthMask(GL_FALSE);
  Cover();
}

void CoverPasses::Soften(const TextureTarget& frame, const TextureTarget& half, Rect viewport) {
  // Rounded outwards so that odd edges are covered: 101 to 301 becomes 50 to 151.
  half.Use({glm::floor(viewport.min / 2.0f), glm::ceil(viewport.max / 2.0f)});
  glDisable(GL_BLEND);
  frame.Contents().Bind();
  m_Soften.Use();
  m_Soften.Set("uPixel", 1.0f / half.Whole().max);
  // The radius is in pixels of the frame, 12 for a viewport 1600 wide, and is divided by the
  // frame's size on each axis so that the blur stays round.
  m_Soften.Set("uRadius", kBlurRadius * viewport.Extent().x / frame.Whole().max);
  Cover();
  // The frame's own alpha weighs the blur: at 0.25, a quarter comes from the blurred picture and
  // the rest stays sharp.
  glBlendFunc(GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA);
  Blend(frame, half.Contents(), viewport);
}

void CoverPasses::LayOver(const TextureTarget& frame, const Texture& picture, Rect viewport) {
  // This expects colours already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Blend(frame, picture, viewport);
}

void CoverPasses::DrawTransition(const TextureTarget& frame, float cover, Rect viewport) {
  frame.Use(viewport);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  m_Transition.Use();
  m_Transition.Set("uCover", cover);
  m_Transition.Set("uAspect", viewport.Extent().x / viewport.Extent().y);
  m_Transition.Set("uPixel", 2 / viewport.Extent().y);
  Cover();
}

void CoverPasses::Restore(const Texture& colors, const Texture& depths, const Texture& covered) {
  colors.Bind(0);
  depths.Bind(1);
  covered.Bind(2);
  m_Restore.Use();
  m_Restore.Set("uColors", 0);
  m_Restore.Set("uDepths", 1);
  m_Restore.Set("uCovered", 2);
  Cover();
  // Makes unit 0 active again for later texture calls that name no unit.
  glActiveTexture(GL_TEXTURE0);
}

void CoverPasses::MarkCovered() {
  m_Covered.Use();
  Cover();
}

void CoverPasses::Blend(const TextureTarget& frame, const Texture& picture, Rect viewport) {
  frame.Use(viewport);
  glEnable(GL_BLEND);
  picture.Bind();
  m_Copy.Use();
  m_Copy.Set("uPixel", 1.0f / frame.Whole().max);
  Cover();
}

void CoverPasses::Cover() {
  glDisable(GL_CULL_FACE);
  // The triangle has no vertex data, but a core profile still needs a vertex array bound to draw.
  glBindVertexArray(m_NoVertices.Get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  m_Stats.CountCall(1);
}

}  // namespace tarnwick
