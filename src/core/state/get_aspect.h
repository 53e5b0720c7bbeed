#pragma once

#include "engine/math/math.h"

namespace tarnwick {

class Display;

/// The shapes of screen that have a layout of their own. Every other one is laid out as 9:16.
enum class AspectBand { Band916, Band34, Band4159, Band23, Band919, Band12 };

/// The band that start-up found, by which layouts and fields of view are chosen for the whole run.
AspectBand LayoutBand();

/// A band's width and height, in no particular unit.
Vec2 BandShape(AspectBand band);

/// Sorts the screen into a band, by its size at the moment of asking. Portrait and landscape count alike.
class GetAspect {
 public:
  explicit GetAspect(const Display& display) : m_Display(display) {}

  bool CheckAspect34() const { return Band() == AspectBand::Band34; }
  bool CheckAspect4159() const { return Band() == AspectBand::Band4159; }
  bool CheckAspect23() const { return Band() == AspectBand::Band23; }
  bool CheckAspect919() const { return Band() == AspectBand::Band919; }
  bool CheckAspect12() const { return Band() == AspectBand::Band12; }
  AspectBand Band() const;

 private:
  /// The long side over the short one; 0 for a screen without area.
  float KeisanAspectHi() const;

  const Display& m_Display;
};

}  // namespace tarnwick
