#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

/// The row of dots that shows how far a puzzle's input has got.
class GuideMarks {
 public:
  explicit GuideMarks(float emptyScale = 0.6f) : m_EmptyScale(emptyScale) {}

  /// Lists the two colours as settings, and the marks as children that must exist.
  void Describe(Description& d, int count);
  static void DescribeChildren(Description& d, int count);
  void Find(Object& puzzle, int count);

  void Show(int index, bool filled) const { Paint(index, filled, filled ? m_GuideColorOn : m_GuideColorOff); }
  /// Fills so many from the first on, and empties the rest.
  void ShowCount(int filled) const;
  /// For a puzzle that has colours of its own.
  void Paint(int index, bool filled, Color color) const;

 private:
  std::vector<Ref<Object>> m_CheckImageObj;
  Color m_GuideColorOn = kClear;
  Color m_GuideColorOff = kClear;
  float m_EmptyScale;
};

}  // namespace tarnwick
