#pragma once

#include <array>

#include "room/shikake.h"

namespace tarnwick {

/// The fourth floor's mechanisms: the door with its lifts and dials, and the chest with twelve pot buttons.
class QuorShikake4F : public QuorShikake {
 public:
  static constexpr char kName[] = "Shikake4F";
  static constexpr int kLifts = 5;
  /// A lift's local height at each of its levels.
  static constexpr std::array kTakasaPos{-0.707651f, -0.672001f, -0.636351f, -0.600701f, -0.565051f};
  static constexpr std::array kAnswerLevels{2, 1, 4, 0, 3};
  static constexpr std::array kAnswerStops{2, 1, 2, 2, 4};

  void Describe(Description& d) override;

  Object& Rift(int index) const;
  Object& Dial(int index) const;
  Object& RiftButton(int index) const;

 private:
  void InitProc() override;
  void InitRiftAndDial();
  void OpenTobira();
  Sequence CoKaitenScarab();
  void ShowButtonGrp(bool shown);

  MovingPart m_TobiraObj;
  Ref<Object> m_TobiraScarabObj;
  Ref<Object> m_ButtonGrpObj;  ///< All twelve buttons as one model, for the views from afar.
  Ref<Object> m_ButtonKoObj;   ///< The same one by one.
  Ref<Object> m_TakarabakoFutaObj;
};

}  // namespace tarnwick
