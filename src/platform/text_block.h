#pragma once

#include <pango/pangocairo.h>

#include <string_view>

#include "engine/services/typesetter.h"
#include "platform/owned.h"

namespace tarnwick {

/// A text shaped and broken into lines at one size.
///
/// The lines are stacked here and not by Pango, whose line heights follow each font: a label would sit at
/// another height in every script.
class TextBlock {
 public:
  TextBlock(PangoFontMap* fonts, std::string_view text, const TextStyle& style, float size);

  const TextMetrics& Metrics() const { return m_Metrics; }
  bool HasMissingGlyphs() const { return pango_layout_get_unknown_glyphs_count(m_Layout.get()) > 0; }
  /// Paints the block with its top left corner at the origin.
  void Paint(cairo_t* cairo) const;

 private:
  float LineWidth(int line) const;
  Vec2 LineOrigin(int line) const;
  void ForEachLine(cairo_t* cairo, void (*draw)(cairo_t*, PangoLayoutLine*)) const;

  TextStyle m_Style;
  Owned<PangoLayout, g_object_unref> m_Layout;
  TextMetrics m_Metrics;
  float m_LinePitch = 0;
};

}  // namespace tarnwick
