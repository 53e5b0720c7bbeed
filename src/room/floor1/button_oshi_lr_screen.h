/*
 * Declares a close-up that gathers a sequence of left and right presses and shows its progress on
 * guide marks.
 */
#pragma once

#include <vector>

#include "room/close_up.h"
#include "room/floor1/shikake_1f.h"
#include "units/guide_marks.h"

namespace tarnwick {

/// Two buttons, pressed left and right as the creatures of the frieze face.
class QuorShikakeButtonOshiLRScreen : public CloseUp<QuorShikake1F> {
 public:
  // These two values are what the input list and the answer hold, so both must use them.
  static constexpr int CONST_LEFT = 1;
  static constexpr int CONST_RIGHT = 2;

  QuorShikakeButtonOshiLRScreen() : CloseUp(Event::kLeftRightSolved, 782) {}

  void Describe(Description& d) override;

 private:
  void Awake() override;
  void ButtonProc(int buttonNo);
  void SetAngo(int buttonNo);
  void ClearAngo();
  void PaintMarks() const;
  void OnOKButton();

  float m_ScaleUpSize = 1.2f;
  Color m_GuideColorOnRed, m_GuideColorOffRed, m_GuideColorOnBlue, m_GuideColorOffBlue;
  // Presses since the last clear, oldest first; SetAngo keeps it at five or fewer.
  std::vector<int> m_InputAngoTBL;
  GuideMarks m_Marks{0.5f};
};

}  // namespace tarnwick
