/*
 * Lays out a text with Pango at a given size, measures it and paints it with Cairo. The
 * constructor does all the shaping: it repairs the text, picks the direction, sets font, wrapping
 * and attributes, evens out the lines and records the metrics. Painting then walks the finished
 * lines and places each by its own baseline, computed from the font size and the line pitch.
 * Lengths go to Pango in its own units, PANGO_SCALE to one unit of Cairo.
 */
#include "platform/text_block.h"

#include <algorithm>
#include <array>

namespace tarnwick {
namespace {

constexpr float kLineHeightEms = 1.2f;
constexpr float kBaselineEms = 0.96f;  // Puts capitals and ideographs in the middle of the line.
// In ems from one baseline to the next. An Arabic text gets at least this much, even if its style
// asks for less.
constexpr float kLeastArabicSpacing = 1.55f;

struct Families {
  std::string_view language;
  const char* sans;
  const char* serif;
};

// The first row serves every language that has none of its own.
constexpr std::array kFamilies{
    Families{"", "Noto Sans,Noto Sans Arabic,Noto Sans CJK JP",
             "Noto Serif,Noto Naskh Arabic,Noto Serif CJK JP"},
    Families{"ja", "Noto Sans CJK JP,Noto Sans Arabic", "Noto Serif CJK JP,Noto Naskh Arabic"},
    Families{"zh-Hans", "Noto Sans CJK SC,Noto Sans Arabic", "Noto Serif CJK SC,Noto Naskh Arabic"},
    Families{"zh-TW", "Noto Sans CJK TC,Noto Sans Arabic", "Noto Serif CJK TC,Noto Naskh Arabic"},
    Families{"ko", "Noto Sans CJK KR,Noto Sans Arabic", "Noto Serif CJK KR,Noto Naskh Arabic"},
};

// The language must match a row exactly: "zh-TW" finds its own row, while a plain "zh" gets the
// first one.
const char* FamiliesFor(const TextStyle& style) {
  const auto row = std::ranges::find(kFamilies, style.language, &Families::language);
  const Families& families = row != kFamilies.end() ? *row : kFamilies.front();
  return style.typeface == Typeface::Serif ? families.serif : families.sans;
}

// One Arabic character anywhere is enough. The walk steps by whole characters up to the closing
// zero, so the text must already be valid UTF-8.
bool HasArabic(const char* text) {
  for (; *text; text = g_utf8_next_char(text))
    if (g_unichar_get_script(g_utf8_get_char(text)) == G_UNICODE_SCRIPT_ARABIC) return true;
  return false;
}

// Without hinting or rounding, a layout is the same at whatever scale it is painted.
Owned<PangoContext, g_object_unref> NewContext(PangoFontMap* fonts, const TextStyle& style,
                                               bool rightToLeft) {
  Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(fonts));
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());
  pango_context_set_round_glyph_positions(context.get(), false);
  pango_context_set_language(context.get(), pango_language_from_string(style.language.c_str()));
  pango_context_set_base_dir(context.get(), rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
  return context;
}

void SetFont(PangoLayout* layout, const TextStyle& style, float size) {
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  // Pango keeps this pointer without copying the string, which is fine for the literals in
  // kFamilies.
  pango_font_description_set_family_static(font.get(), FamiliesFor(style));
  pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // An absolute size is in device units and not in points, so the display's resolution has no say
  // in it.
  pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font.get());
}

void SetWrapping(PangoLayout* layout, const TextStyle& style) {
  // Without a width, the layout keeps Pango's default and breaks only where the text itself does.
  if (style.wrapWidth <= 0) return;
  pango_layout_set_width(layout, pango_units_from_double(style.wrapWidth));
  // With a box to fit, a word too long for the column sticks out and shows up in the measured
  // width; otherwise it is broken between characters.
  pango_layout_set_wrap(layout, style.fitBox.x > 0 ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
}

// Narrows the column as far as it goes without another line, so that no word is left alone on the last one.
void BalanceLines(PangoLayout* layout) {
  // A text that needed no wrapping has nothing to balance, and where words may be broken, a
  // narrower column could split them.
  if (!pango_layout_is_wrapped(layout) || pango_layout_get_wrap(layout) != PANGO_WRAP_WORD) return;
  const int lines = pango_layout_get_line_count(layout);
  int enough = pango_layout_get_width(layout);
  // Halves the step each time and keeps a narrowing only if the line count holds. A column 400
  // wide tries steps of 100, 50, 25 and 12.5, so it ends no narrower than 212.5.
  for (int step = enough / 4; step > 8 * PANGO_SCALE; step /= 2) {
    pango_layout_set_width(layout, enough - step);
    if (pango_layout_get_line_count(layout) == lines) enough -= step;
  }
  // The last width tried may have been one that added a line.
  pango_layout_set_width(layout, enough);
}

// Unicode lets Korean break between any two syllables; readers expect breaks at the blanks.
void KeepWordsWhole(PangoAttrList* attributes, std::string_view text) {
  // Gives each run between blanks a range in bytes, its end exclusive: "ab cd" yields 0 to 2 and 3
  // to 5. After the last blank the search finds nothing, and min turns that into the text's end.
  // The list takes ownership of each attribute.
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find_first_of(" \n", start), text.size());
    PangoAttribute* word = pango_attr_allow_breaks_new(false);
    word->start_index = start;
    word->end_index = end;
    pango_attr_list_insert(attributes, word);
    start = end + 1;
  }
}

void SetAttributes(PangoLayout* layout, const TextStyle& style, float letterSpacing) {
  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  if (letterSpacing != 0)
    pango_attr_list_insert(attributes.get(),
                           pango_attr_letter_spacing_new(pango_units_from_double(letterSpacing)));
  // The ranges count bytes of the layout's own text, so the text must be set before the
  // attributes.
  if (style.language == "ko") KeepWordsWhole(attributes.get(), pango_layout_get_text(layout));
  pango_layout_set_attributes(layout, attributes.get());
}

// How much of a line's spare width lies to its left.
float LeftShare(TextAlign align, bool rightToLeft) {
  if (align == TextAlign::Center) return 0.5f;
  // Start and End follow the reading direction: in a right-to-left text Start puts all the spare
  // width on the left, and End puts none there.
  const TextAlign right = rightToLeft ? TextAlign::Start : TextAlign::End;
  return align == right || align == TextAlign::Right ? 1 : 0;
}

void SetColor(cairo_t* cairo, Color color) {
  cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

}  // namespace

// The order matters: SetAttributes reads the layout's text, and BalanceLines counts lines, which
// depend on the font, the width and the attributes. The metrics come last because balancing
// changes the width of the lines.
TextBlock::TextBlock(PangoFontMap* fonts, std::string_view text, const TextStyle& style, float size)
    : m_Style(style) {
  // An empty view may hold a null pointer, which GLib does not accept. The result ends in a zero,
  // which the view need not do.
  const Owned<char, g_free> valid(g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text)));
  const bool arabic = HasArabic(valid.get());
  // The layout holds its own reference to the context, so the temporary one may go.
  m_Layout.reset(pango_layout_new(NewContext(fonts, style, arabic).get()));
  // An Arabic sentence runs right to left even if it opens with a Latin name.
  pango_layout_set_auto_dir(m_Layout.get(), false);
  pango_layout_set_text(m_Layout.get(), valid.get(), -1);
  SetFont(m_Layout.get(), style, size);
  SetWrapping(m_Layout.get(), style);
  // Spacing would pull the joined letters of Arabic apart. For other texts it scales with the
  // size: 2 at a style size of 40 becomes 1 at size 20.
  SetAttributes(m_Layout.get(), style, arabic ? 0 : style.letterSpacing * size / style.size);
  BalanceLines(m_Layout.get());

  m_LinePitch = size * std::max(style.lineSpacing, arabic ? kLeastArabicSpacing : 0);
  m_Metrics = {.size = size, .lines = pango_layout_get_line_count(m_Layout.get()), .rightToLeft = arabic};
  // The last line counts with its full height and the others with the pitch: three lines at size
  // 20 and pitch 30 are 2 * 30 + 24 = 84 high.
  m_Metrics.extent.y = (m_Metrics.lines - 1) * m_LinePitch + kLineHeightEms * size;
  for (int line = 0; line < m_Metrics.lines; ++line)
    m_Metrics.extent.x = std::max(m_Metrics.extent.x, LineWidth(line));
}

void TextBlock::Paint(cairo_t* cairo) const {
  if (m_Style.outlineWidth > 0) {
    // Gathers the outlines of all lines into one path, so that a single stroke draws them and
    // overlaps are not painted twice.
    ForEachLine(cairo, pango_cairo_layout_line_path);
    SetColor(cairo, m_Style.outlineColor);
    // Half of a stroke falls inside the letter, where the text is painted over it afterwards. An
    // outline of 3 thus takes a pen of 6.
    cairo_set_line_width(cairo, 2 * m_Style.outlineWidth);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
  }
  SetColor(cairo, m_Style.color);
  ForEachLine(cairo, pango_cairo_show_layout_line);
}

// Measures the logical width, which counts the advance of the glyphs and not just their ink.
float TextBlock::LineWidth(int line) const {
  PangoRectangle logical;
  pango_layout_line_get_extents(pango_layout_get_line_readonly(m_Layout.get(), line), nullptr, &logical);
  return static_cast<float>(pango_units_to_double(logical.width));
}

// The point is the left end of the baseline, not a corner of the line. At size 20 and pitch 30,
// the second line has its baseline at 30 + 19.2 = 49.2.
Vec2 TextBlock::LineOrigin(int line) const {
  const float spare = m_Metrics.extent.x - LineWidth(line);
  return {spare * LeftShare(m_Style.align, m_Metrics.rightToLeft),
          line * m_LinePitch + kBaselineEms * m_Metrics.size};
}

void TextBlock::ForEachLine(cairo_t* cairo, void (*draw)(cairo_t*, PangoLayoutLine*)) const {
  for (int line = 0; line < m_Metrics.lines; ++line) {
    const Vec2 origin = LineOrigin(line);
    // Pango draws from Cairo's current point, which drawing a line may move, so it is set anew for
    // each one.
    cairo_move_to(cairo, origin.x, origin.y);
    draw(cairo, pango_layout_get_line_readonly(m_Layout.get(), line));
  }
}

}  // namespace tarnwick
