#pragma once

#include <string>
#include <string_view>

#include "engine/base/bitmap.h"
#include "engine/math/color.h"

namespace tarnwick {

enum class Typeface { Sans, Serif };

/// Where the lines of a text stand. Start is the left, or the right for a text that runs right to left.
enum class TextAlign { Start, Center, End, Left, Right };

/// How a text is set. Lengths are in the caller's own unit.
struct TextStyle {
  float size = 28;  ///< The height of an em.
  bool bold = false;
  Typeface typeface = Typeface::Sans;
  Color color = kWhite;
  TextAlign align = TextAlign::Center;
  float lineSpacing = 1.3f;  ///< From baseline to baseline, in ems.
  float letterSpacing = 0;   ///< Left out in scripts whose letters join.
  float wrapWidth = 0;       ///< Lines break to stay within it; with 0, only at line feeds.
  Vec2 fitBox{0};  ///< The size is lowered until the text fits, its words whole; 0 leaves a side free.
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  std::string language = "en";  ///< Chooses among the Chinese, Japanese and Korean forms of a glyph.

  bool operator==(const TextStyle&) const = default;
};

/// The room that a text takes.
struct TextMetrics {
  Vec2 extent{0};  ///< The tight block around the lines, however wide they were allowed to be.
  float size = 0;  ///< The height of an em after fitting.
  int lines = 0;
  bool rightToLeft = false;
};

/// Shapes and draws UTF-8 text in any of the game's scripts.
class Typesetter {
 public:
  virtual ~Typesetter() = default;

  virtual TextMetrics Measure(std::string_view text, const TextStyle& style) = 0;
  /// The block that Measure gives, in the middle of a margin for outlines and overhanging strokes. Lines
  /// break at the same places whatever the scale.
  virtual Bitmap Draw(std::string_view text, const TextStyle& style, float pixelsPerUnit) = 0;
  /// Whether the text holds a character that no installed font has.
  virtual bool HasMissingGlyphs(std::string_view text, const TextStyle& style) = 0;
};

}  // namespace tarnwick
