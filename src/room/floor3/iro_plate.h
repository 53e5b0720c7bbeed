#pragma once

#include <array>
#include <vector>

#include "room/close_up.h"
#include "room/shikake.h"
#include "room/view_drag.h"

namespace tarnwick {

/// The colour plate: two sliders cut a row of lamps into three bands.
class QuorShikakeIroPlate : public QuorShikake {
 public:
  static constexpr char kName[] = "ShikakeIroPlate";

  using SliderStops = std::array<int, 2>;
  static constexpr SliderStops kAnswer{2, 6};

  void Describe(Description& d) override;

  /// Shows the sliders and the lamps at some stops, whatever `sliderIndex` is.
  void Show(SliderStops stops) const;
  void SetLampCoolor(SliderStops stops) const;
  bool CheckKaijo() const { return sliderIndex == kAnswer; }

  SliderStops sliderIndex{};

 private:
  void Awake() override;
  void InitProc() override;

  std::array<Ref<Object>, 2> m_SliderObj;
  std::array<Color, 3> m_LampColor;
  Ref<Object> m_WallHirakiObj;
  std::vector<Ref<Object>> m_Lamps;
};

/// One of the plate's sliders. It follows the finger sideways, and never passes the other.
class QuorShikakeIroSlider : public ViewDrag {
 public:
  QuorShikakeIroSlider() : ViewDrag(451) {}

  void Describe(Description& d) override;

 private:
  void OnDrag(Vec2 pointer) override;
  void EndDragProc() override;
  Vec3 SetIdoSeigenPos(Vec3 position) const;
  int UpdateIndex();
  QuorShikakeIroPlate& Plate() const;

  int m_SliderNo = 0;
};

class QuorShikakeIroPlateScreen : public CloseUp<QuorShikakeIroPlate> {
 public:
  QuorShikakeIroPlateScreen() : CloseUp(Event::kColourPlateSolved, 452) {}

  void Describe(Description& d) override;

 private:
  void Awake() override { ShowButtons(false); }
  void OnOKButton();
};

}  // namespace tarnwick
