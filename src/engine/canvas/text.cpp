/*
 * Measures, rasterizes and places a text, keeping the costly results between frames. SetIn holds
 * one measured setting until the text or its style changes, BitmapFor adds a bitmap for the
 * current scale, and Draw centres that bitmap on the measured block. A new setting starts at a
 * scale of 0, which makes BitmapFor draw its bitmap on the next use.
 */
#include "engine/canvas/text.h"

#include "engine/services/services.h"

namespace tarnwick {
namespace {

constexpr float kShadowAlpha = 0.55f;

/// 0 at the left, 1 at the right.
float ShareAcross(TextAlign align, bool rightToLeft) {
  if (align == TextAlign::Center) return 0.5f;
  if (align == TextAlign::Left || align == TextAlign::Right) return align == TextAlign::Right ? 1 : 0;
  // Start and End swap sides with the reading direction: End is 1 from left to right, but 0 from
  // right to left.
  return (align == TextAlign::End) != rightToLeft ? 1 : 0;
}

/// A bitmap that is drawn at its own size stays crisp only if its pixels meet the screen's.
void SnapToPixels(Sprite& sprite) {
  const Vec2 corner = TransformPoint(sprite.toScreen, Vec3(sprite.area.min, 0));
  // Shifts the translation, which is in pixels: a corner at (10.3, 20.6) moves by (-0.3, 0.4).
  sprite.toScreen[3] += Vec4(glm::round(corner) - corner, 0, 0);
}

Sprite ShadowOf(Sprite sprite, float drop) {
  sprite.color = kBlack.WithAlpha(sprite.color.a * kShadowAlpha);
  sprite.area = {sprite.area.min - Vec2(0, drop), sprite.area.max - Vec2(0, drop)};
  return sprite;
}

}  // namespace

constexpr auto NamesOf(Typeface) { return std::to_array<std::string_view>({"sans", "serif"}); }
// The names stand in the order of Level's values.
constexpr auto NamesOf(Text::Level) { return std::to_array<std::string_view>({"top", "middle", "bottom"}); }
constexpr auto NamesOf(TextAlign) {
  return std::to_array<std::string_view>({"start", "center", "end", "left", "right"});
}

void Text::Describe(Description& d) {
  Graphic::Describe(d);
  d.Setting("text", m_Text);
  d.Setting("phrase", m_Phrase);
  d.Setting("language", m_Style.language);
  d.Setting("fontSize", m_Style.size);
  d.Setting("bold", m_Style.bold);
  d.Setting("typeface", m_Style.typeface);
  d.Setting("align", m_Style.align);
  d.Setting("level", m_Level);
  d.Setting("lineSpacing", m_Style.lineSpacing);
  d.Setting("letterSpacing", m_Style.letterSpacing);
  d.Setting("outline", m_Style.outlineWidth);
  d.Setting("outlineColor", m_Style.outlineColor);
  d.Setting("shadow", m_Shadow);
  d.Setting("wraps", m_Wraps);
  d.Setting("shrinks", m_Shrinks);
}

std::string Text::GetText() const { return m_Phrase ? GetServices().locale.Phrase(m_Phrase.name) : m_Text; }

void Text::SetText(std::string text) {
  m_Text = std::move(text);
  // GetText prefers a phrase, so one left here would hide the new text.
  m_Phrase = {};
}

TextStyle Text::StyleIn(Rect area) const {
  TextStyle style = m_Style;
  // The opacity is left out of the style and applied in Draw, so that a fade does not set the text
  // again.
  style.color = GetColor().WithAlpha(1);
  if (m_Phrase) style.language = GetServices().locale.Language();
  if (m_Wraps) style.wrapWidth = area.Extent().x;
  // Wrapping and shrinking put the area's extent into the style; with both off, a resized
  // rectangle does not set the text again.
  if (m_Shrinks) style.fitBox = area.Extent();
  return style;
}

Text::Setting& Text::SetIn(Rect area) const {
  const std::string text = GetText();
  const TextStyle style = StyleIn(area);
  if (!m_Setting || m_Setting->text != text || m_Setting->style != style) {
    // There is room for one setting only: asking about an area that changes the style replaces it
    // and drops its bitmap.
    m_Setting = Setting{text, style, GetServices().typesetter.Measure(text, style)};
  }
  return *m_Setting;
}

Rect Text::BlockIn(Rect area) const {
  const TextMetrics& metrics = SetIn(area).metrics;
  // With y up, Top gives 1, Middle 0.5 and Bottom 0. A block 40 high in the middle of 100 starts
  // at 30; one 120 high starts at -10 and overflows both edges alike.
  const Vec2 share{ShareAcross(m_Style.align, metrics.rightToLeft), 1 - static_cast<float>(m_Level) / 2};
  const Vec2 corner = area.min + share * (area.Extent() - metrics.extent);
  return {corner, corner + metrics.extent};
}

const std::shared_ptr<const Bitmap>& Text::BitmapFor(const Placement& placement) const {
  Setting& setting = SetIn(placement.area);
  if (std::exchange(setting.pixelsPerUnit, placement.pixelsPerUnit) != placement.pixelsPerUnit) {
    Typesetter& typesetter = GetServices().typesetter;
    setting.bitmap =
        std::make_shared<Bitmap>(typesetter.Draw(setting.text, setting.style, setting.pixelsPerUnit));
  }
  return setting.bitmap;
}

void Text::Draw(const Placement& placement, std::vector<Sprite>& sprites) const {
  const auto& bitmap = BitmapFor(placement);
  if (bitmap->IsEmpty()) return;
  // Dividing the bitmap's size by the scale makes each of its pixels one canvas pixel. The style
  // already carried the colour into the bitmap, so the sprite is white and brings only the alpha.
  Sprite sprite{
      .bitmap = bitmap,
      .color = kWhite.WithAlpha(GetColor().a * placement.alpha),
      .area = Rect::Around(BlockIn(placement.area).Center(), Vec2(bitmap->size) / placement.pixelsPerUnit),
      .toScreen = placement.toScreen,
      .clip = placement.clip};
  SnapToPixels(sprite);
  if (m_Shadow > 0) sprites.push_back(ShadowOf(sprite, m_Shadow));
  sprites.push_back(sprite);
}

}  // namespace tarnwick
