/*
 * Fits the inventory bar to the screen's shape and scrolls its cells. LayOut picks measurements by
 * aspect band, then compares the number of items held with the cells shown to choose between
 * sockets and arrows. ItemBar finds its parts by path on each use, so the paths must match the
 * object tree. The arrows work on the scroll view directly, without going through ItemBar.
 */
#include "core/items/item_bar.h"

#include <algorithm>

#include "core/items/item_slots.h"
#include "core/state/get_aspect.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"

namespace tarnwick {
namespace {

struct BarLayout {
  AspectBand band;
  int cellsShown;
  float width, widthWithArrows;
  float arrowX;
};

constexpr std::array<BarLayout, 3> kWideLayouts{{
    {AspectBand::Band34, 8, 800, 800, 410},
    {AspectBand::Band4159, 7, 730, 730, 380},
    {AspectBand::Band23, 6, 686, 686, 358},
}};
// Used for a band that has no row in the wide table, so CurrentLayout has a result in any case.
constexpr BarLayout kNarrowLayout{AspectBand::Band916, 5, 600, 580, 305};
constexpr float kScrollViewHeight = 110;
constexpr float kSpentArrowAlpha = 0.3f;

const BarLayout& CurrentLayout() {
  const auto found = std::ranges::find(kWideLayouts, LayoutBand(), &BarLayout::band);
  return found != kWideLayouts.end() ? *found : kNarrowLayout;
}

}  // namespace

void ItemBar::SetCellsActive(bool active) {
  for (const Ref<Object>& cell : Content().Children()) cell->SetActive(active);
}

void ItemBar::SetColor(Color color) { Part("ItemFrameBG").Get<Image>()->SetColor(color); }

void ItemBar::LayOut() {
  const BarLayout& layout = CurrentLayout();
  // In the narrow layout, 5 items still fit at width 600 with the sockets shown; a sixth brings
  // the arrows and cuts the width to 580.
  const bool arrows = std::ssize(ItemsInBar()) > layout.cellsShown;
  Part("ScrollView").Get<RectTransform>()->size = {arrows ? layout.widthWithArrows : layout.width,
                                                   kScrollViewHeight};
  Part("ScrollView/Sockets").SetActive(!arrows);
  Part("ArrowObj").SetActive(arrows);
  Part("ArrowObj/Robj").SetLocalPosition({layout.arrowX, 0, 0});
  Part("ArrowObj/Lobj").SetLocalPosition({-layout.arrowX, 0, 0});
}

void ItemScrollArrow::Describe(Description& d) {
  d.Setting(FIELD(m_ScrollView));
  d.Setting(FIELD(m_Distance));
  d.Message(METHOD(OnArrowButton));
}

void ItemScrollArrow::Update(float) {
  // The way left in this arrow's own direction: at offset 30 in a range of 200, the left arrow has
  // 30 and the right one 170.
  const float wayLeft =
      m_Distance < 0 ? m_ScrollView->Offset() : m_ScrollView->Range() - m_ScrollView->Offset();
  // The margin of 1 dims the arrow even if scrolling stops just short of the end. Only the look
  // changes here; a tap still calls GlideBy.
  Self().Get<CanvasGroup>()->alpha = wayLeft > 1 ? 1 : kSpentArrowAlpha;
}

void ItemScrollArrow::OnArrowButton() { m_ScrollView->GlideBy(m_Distance); }

}  // namespace tarnwick
