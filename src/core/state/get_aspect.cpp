/*
 * Sorts the screen's long-over-short ratio into one of five table rows, with 9:16 as the answer
 * when no row fits. One first-match search over the table serves three questions: which start-up
 * flag is set, what shape a band has, and where the present screen falls.
 */
#include "core/state/get_aspect.h"

#include <algorithm>

#include "core/state/game_record.h"
#include "engine/services/display.h"

namespace tarnwick {
namespace {

struct BandRow {
  AspectBand band;
  const bool* flag;
  float width, height;
  float above, below;  ///< Strict bounds of the ratio, unless they are one and the same.

  // Equal bounds ask for an exact match: 1:2 takes a ratio of 2 and nothing beside it.
  bool Holds(float ratio) const { return above == below ? ratio == above : ratio > above && ratio < below; }
};

constexpr std::array<BandRow, 5> kBands{{
    {AspectBand::Band34, &GameRecord::onAspect34, 3, 4, 1.3f, 1.35f},
    {AspectBand::Band4159, &GameRecord::onAspect4159, 41, 59, 1.43f, 1.44f},
    {AspectBand::Band23, &GameRecord::onAspect23, 2, 3, 1.49f, 1.53f},
    {AspectBand::Band919, &GameRecord::onAspect919, 9, 19.5f, 2.16f, 2.17f},
    {AspectBand::Band12, &GameRecord::onAspect12, 1, 2, 2, 2},
}};
constexpr BandRow kStandard{AspectBand::Band916, nullptr, 9, 16, 0, 0};

template <class Test>
const BandRow& FirstBand(Test test) {
  const auto found = std::ranges::find_if(kBands, test);
  return found != kBands.end() ? *found : kStandard;
}

}  // namespace

AspectBand LayoutBand() {
  return FirstBand([](const BandRow& row) { return *row.flag; }).band;
}

Vec2 BandShape(AspectBand band) {
  const BandRow& found = FirstBand([band](const BandRow& row) { return row.band == band; });
  return {found.width, found.height};
}

AspectBand GetAspect::Band() const {
  return FirstBand([ratio = KeisanAspectHi()](const BandRow& row) { return row.Holds(ratio); }).band;
}

float GetAspect::KeisanAspectHi() const {
  const Vec2 size = m_Display.ScreenSize();
  // A screen of 1080 by 2340 gives 2340 / 1080 = 2.1667 either way up, which lies between 2.16 and
  // 2.17.
  const auto [shortSide, longSide] = std::minmax(size.x, size.y);
  // No row holds 0, so a screen without area ends up as 9:16.
  return shortSide < 1 ? 0 : longSide / shortSide;
}

}  // namespace tarnwick
