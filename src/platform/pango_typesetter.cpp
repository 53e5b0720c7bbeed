/*
 * Sets text with Pango and paints it into bitmaps through Cairo. Measure and Draw both take their
 * layout from Fit, so they agree on how far a text shrinks. Draw then adds a margin, has
 * PaintCentered fill the bitmap, and lets ConvertFromCairo rewrite the pixels in place, which must
 * come last.
 */
#include "platform/pango_typesetter.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/text_block.h"

namespace tarnwick {
namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kLeastShrink = 0.25f;
constexpr float kMarginEms = 0.4f;

// A side of 0 or less sets no limit.
bool Fits(Vec2 extent, Vec2 box) {
  return (box.x <= 0 || extent.x <= box.x) && (box.y <= 0 || extent.y <= box.y);
}

// Cairo keeps a pixel as one native word, with alpha multiplied in. A clear pixel takes the colour of the ink
// beside it, or filtering would draw a dark fringe.
void ConvertFromCairo(Bitmap& bitmap, Color edge) {
  const glm::uvec3 clear(Vec3(edge.r, edge.g, edge.b) * 255.0f);
  for (size_t at = 0; at < bitmap.pixels.size(); at += Bitmap::kChannels) {
    uint32_t word;
    std::memcpy(&word, &bitmap.pixels[at], sizeof word);
    const uint32_t alpha = word >> 24;
    // Undoes the multiplication: a stored red of 64 at alpha 128 becomes 127. Alpha 0 would divide
    // by zero.
    const glm::uvec3 color = alpha ? (glm::uvec3(word >> 16, word >> 8, word) & 255u) * 255u / alpha : clear;
    const std::array<uint8_t, Bitmap::kChannels> pixel{
        static_cast<uint8_t>(color.r), static_cast<uint8_t>(color.g), static_cast<uint8_t>(color.b),
        static_cast<uint8_t>(alpha)};
    std::ranges::copy(pixel, &bitmap.pixels[at]);
  }
}

void PaintCentered(const TextBlock& block, Bitmap& bitmap, float scale) {
  // The surface draws straight into the bitmap's memory, so the bitmap must outlive it. The
  // context is declared later and thus released first.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.size.x, bitmap.size.y, bitmap.RowBytes()));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  const Vec2 corner = (Vec2(bitmap.size) - block.Metrics().extent * scale) / 2.0f;
  // Moves before scaling, since `corner` is already in pixels.
  cairo_translate(cairo.get(), corner.x, corner.y);
  cairo_scale(cairo.get(), scale, scale);
  block.Paint(cairo.get());
}

class PangoTypesetter : public Typesetter {
 public:
  TextMetrics Measure(std::string_view text, const TextStyle& style) override {
    return Fit(text, style).Metrics();
  }

  Bitmap Draw(std::string_view text, const TextStyle& style, float pixelsPerUnit) override {
    const TextBlock block = Fit(text, style);
    // In units, for each side: size 20 with an outline of 2 gives 10, so an extent of 100 at 2
    // pixels per unit makes 240 pixels.
    const float margin = kMarginEms * block.Metrics().size + style.outlineWidth;
    Bitmap bitmap = Bitmap::Blank(Size(glm::ceil((block.Metrics().extent + 2 * margin) * pixelsPerUnit)));
    PaintCentered(block, bitmap, pixelsPerUnit);
    ConvertFromCairo(bitmap, style.outlineWidth > 0 ? style.outlineColor : style.color);
    return bitmap;
  }

  bool HasMissingGlyphs(std::string_view text, const TextStyle& style) override {
    // Shrinking does not matter here, so Fit is skipped.
    return TextBlock(Fonts(), text, style, style.size).HasMissingGlyphs();
  }

 private:
  static PangoFontMap* Fonts() { return pango_cairo_font_map_get_default(); }

  static TextBlock Fit(std::string_view text, const TextStyle& style) {
    for (float shrink = 1;; shrink *= kShrinkStep) {
      TextBlock block(Fonts(), text, style, style.size * shrink);
      // Gives up after 34 steps, at a factor just below 0.25; the block may then still be larger
      // than the box.
      if (Fits(block.Metrics().extent, style.fitBox) || shrink < kLeastShrink) return block;
    }
  }
};

}  // namespace

std::unique_ptr<Typesetter> MakePangoTypesetter() { return std::make_unique<PangoTypesetter>(); }

}  // namespace tarnwick
