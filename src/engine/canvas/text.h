#pragma once

#include <optional>
#include <string>

#include "engine/canvas/graphic.h"
#include "engine/services/typesetter.h"

namespace tarnwick {

/// A literal text, or a phrase in the language of the moment. It wraps and shrinks to fit its rectangle, and
/// is set again only when it, its room or the screen's scale changes.
class Text : public Graphic {
 public:
  enum class Level { Top, Middle, Bottom };

  void Describe(Description& d) override;

  /// What it reads now.
  std::string GetText() const;
  void SetText(std::string text);
  TextAlign Align() const { return m_Style.align; }
  void SetAlign(TextAlign align) { m_Style.align = align; }

  /// The block that its lines take within an area, which they may overflow.
  Rect BlockIn(Rect area) const;
  /// The height of an em after shrinking.
  float SizeIn(Rect area) const { return SetIn(area).metrics.size; }

  void Draw(const Placement& placement, std::vector<Sprite>& sprites) const override;

 private:
  struct Setting {
    std::string text;
    TextStyle style;
    TextMetrics metrics;
    float pixelsPerUnit = 0;
    std::shared_ptr<const Bitmap> bitmap;
  };

  TextStyle StyleIn(Rect area) const;
  Setting& SetIn(Rect area) const;
  const std::shared_ptr<const Bitmap>& BitmapFor(const Placement& placement) const;

  std::string m_Text;
  Phrase m_Phrase;
  TextStyle m_Style;
  Level m_Level = Level::Middle;
  bool m_Wraps = true;
  bool m_Shrinks = true;
  float m_Shadow = 0;  ///< How far below the text its shadow falls.
  mutable std::optional<Setting> m_Setting;
};

}  // namespace tarnwick
