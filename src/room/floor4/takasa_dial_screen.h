#pragma once

#include <vector>

#include "room/close_up.h"
#include "room/floor4/shikake_4f.h"
#include "units/stored_input.h"

namespace tarnwick {

/// The lock of the fourth floor's door: five lifts to raise, and a dial to turn on each.
class QuorShikakeTakasaDialScreen : public CloseUp<QuorShikake4F> {
 public:
  QuorShikakeTakasaDialScreen() : CloseUp(Event::kLiftsSolved, 162) {}

  void Describe(Description& d) override;

 private:
  void Awake() override;
  void TakasaButtonProc(int buttonNo);
  void SetTakasaAngo(int buttonNo);
  void DialButtonProc(int buttonNo);
  void MoveDialButtonToItsLift(int buttonNo);
  void CheckKaijo();

  float m_ScaleValue = 1.2f;
  std::vector<float> m_KaitenKakudo{0, 60, 120, 180, 240, 300};

  std::array<int, QuorShikake4F::kLifts> shikakeTakasa5Pass{};
  std::array<int, QuorShikake4F::kLifts> shikakeDial5Pass{};
  StoredInput m_StoredLevels{"DialTakasaObj5"};
  StoredInput m_StoredStops{"Dial5"};
};

}  // namespace tarnwick
