/*
 * Maps two sliders to stops on a rail and colours fourteen lamps in three bands according to them.
 * A drag limits the slider's position, derives its stop from its x and writes that into the
 * plate's sliderIndex, which both sliders share and the OK button compares with the answer. On
 * release the slider snaps to the stop it was counted at. The left stop stays below the right one,
 * and both the limits and the bands rely on that.
 */
#include "room/floor3/iro_plate.h"

#include <algorithm>

#include "engine/scene/renderer.h"
#include "units/numbered.h"

namespace tarnwick {
namespace {

constexpr int kLamps = 14;
constexpr Hinge kWallPanel{"OpenWallHiraki", 453, {90, 0, 0}, {0, 60, 0}, "PlayOpenWallHirakiSound"};

struct Stop {
  float x, z;
  float threshold;  ///< A slider is at the first stop whose threshold its x exceeds.

  constexpr Vec3 Position() const { return {x, 19.2518f, z}; }
};

// Ordered by falling x, as the search in UpdateIndex takes the first match. A threshold lies about
// 0.022 below its stop, half the distance to the next, so a slider belongs to the nearest stop.
// The last threshold is far lower, to catch the rest of the rail.
constexpr Stop kStops[] = {{-9.979417f, -2.512739f, -10.001417f},
                           {-10.024f, -2.435f, -10.046f},
                           {-10.068f, -2.36f, -10.09f},
                           {-10.112f, -2.283f, -10.134f},
                           {-10.156f, -2.207f, -10.178f},
                           {-10.2f, -2.13f, -10.222f},
                           {-10.244f, -2.054f, -10.266f},
                           {-10.288f, -1.977f, -10.31f},
                           {-10.332f, -1.901f, -10.354f},
                           {-10.378f, -1.822f, -10.4f},
                           {-10.422f, -1.746f, -10.444f},
                           {-10.465f, -1.671f, -10.487f},
                           {-10.51f, -1.594f, -11.0f}};
constexpr int kLastStop = std::ssize(kStops) - 1;

}  // namespace

void QuorShikakeIroPlate::Describe(Description& d) {
  QuorShikake::Describe(d);
  d.Setting(FIELD(m_SliderObj));
  d.Setting(FIELD(m_LampColor));
  d.Setting(FIELD(m_WallHirakiObj));
  DescribeHinge(d, kWallPanel, m_WallHirakiObj);
}

void QuorShikakeIroPlate::Awake() {
  // Has to be done before Show first runs, which colours these lamps.
  m_Lamps = FindNumbered(Self(), "quor_3f_shikake_iro_plate/quor_3f_shikake_iro_lamp", kLamps);
}

void QuorShikakeIroPlate::InitProc() {
  const bool solved = IsEventSet(Event::kColourPlateSolved);
  sliderIndex = solved ? kAnswer : SliderStops{3, 9};
  Show(sliderIndex);
  kWallPanel.Set(*m_WallHirakiObj, solved);
}

void QuorShikakeIroPlate::Show(SliderStops stops) const {
  for (size_t i = 0; i < stops.size(); ++i) m_SliderObj[i]->SetLocalPosition(kStops[stops[i]].Position());
  SetLampCoolor(stops);
}

// A lamp's band is the number of sliders it lies beyond. Stops 2 and 6 give lamps 0 to 2 the first
// colour, 3 to 6 the second and 7 to 13 the third. As the right stop is at most 12, lamp 13 is
// always in the third band.
void QuorShikakeIroPlate::SetLampCoolor(SliderStops stops) const {
  for (int lamp = 0; lamp < kLamps; ++lamp) {
    const int band = (lamp > stops[0]) + (lamp > stops[1]);
    m_Lamps[lamp]->Get<Renderer>()->SetColor(m_LampColor[band]);
  }
}

void QuorShikakeIroSlider::Describe(Description& d) {
  ViewDrag::Describe(d);
  d.Setting(FIELD(m_SliderNo));
}

QuorShikakeIroPlate& QuorShikakeIroSlider::Plate() const {
  return *Gimmick(QuorShikakeIroPlate::kName)->Get<QuorShikakeIroPlate>();
}

void QuorShikakeIroSlider::OnDrag(Vec2 pointer) {
  // The pointer's y is held at where the drag began, so only sideways movement counts.
  Self().SetPosition(SetIdoSeigenPos(PointUnder({pointer.x, StartPixel().y})));
  const QuorShikakeIroPlate::SliderStops before = Plate().sliderIndex;
  UpdateIndex();
  // Without this return the sound would play on every drag event, not just when a stop is crossed.
  if (Plate().sliderIndex == before) return;
  PlaySound("PlayButtonTapSound");
  Plate().SetLampCoolor(Plate().sliderIndex);
}

void QuorShikakeIroSlider::EndDragProc() { Self().SetLocalPosition(kStops[UpdateIndex()].Position()); }

// Keeps at least one stop between the sliders' ranges. With stops 3 and 9, slider 0 may go from
// stop 0 to 8 and slider 1 from 4 to 12.
Vec3 QuorShikakeIroSlider::SetIdoSeigenPos(Vec3 position) const {
  const auto [left, right] = Plate().sliderIndex;
  const Stop& first = kStops[m_SliderNo == 0 ? 0 : left + 1];
  const Stop& last = kStops[m_SliderNo == 0 ? right - 1 : kLastStop];
  // The rail runs towards lower x.
  if (position.x > first.x) return first.Position();
  return position.x < last.x ? last.Position() : position;
}

// Example: x = -10.05 is not above -10.001417 or -10.046 but is above -10.09, which makes it stop
// 2.
int QuorShikakeIroSlider::UpdateIndex() {
  const float x = Self().LocalPosition().x;
  const Stop* stop =
      std::ranges::find_if(kStops, [x](const Stop& candidate) { return x > candidate.threshold; });
  return Plate().sliderIndex[m_SliderNo != 0] = stop == std::end(kStops) ? 0 : stop - kStops;
}

void QuorShikakeIroPlateScreen::Describe(Description& d) {
  CloseUp::Describe(d);
  DescribeArrival(d);
  d.Message(METHOD(OnOKButton));
  d.Message("OnSetsumeiButton", [this] { SendToUI("DispSwipeSetumeiBoard"); });
}

void QuorShikakeIroPlateScreen::OnOKButton() {
  // Even the right stops count as wrong until the river has been seen. The press begins only after
  // this test, so a wrong answer has none to end.
  if (!IsEventSet(Event::kRiverSeen) || !Mechanism().CheckKaijo()) return PlayWrongAnswerSound();
  if (BeginPress()) Solve();
}

}  // namespace tarnwick
