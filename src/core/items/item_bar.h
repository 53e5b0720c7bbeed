#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class ScrollView;

/// The bar in which the inventory's cells stand: its frame, its scroll view and its arrows.
class ItemBar {
 public:
  ItemBar() = default;
  explicit ItemBar(Object& group) : m_GrpItemSlotObj(group) {}

  /// The parent of the cells.
  Object& Content() const { return Part("ScrollView/Content"); }

  void SetActive(bool active) { m_GrpItemSlotObj->SetActive(active); }
  void SetCellsActive(bool active);
  void SetColor(Color color);
  /// Fits it to the aspect band, with arrows if more items are held than it shows.
  void LayOut();

 private:
  Object& Part(std::string_view path) const { return *m_GrpItemSlotObj->Find(path); }

  Ref<Object> m_GrpItemSlotObj;
};

/// An arrow at one end of the bar. It scrolls the cells, and grows dim when they can go no further.
class ItemScrollArrow : public Component {
 public:
  void Describe(Description& d) override;

 private:
  void Update(float seconds) override;
  void OnArrowButton();

  Ref<ScrollView> m_ScrollView;
  float m_Distance = 0;  ///< Negative for the left one.
};

}  // namespace tarnwick
