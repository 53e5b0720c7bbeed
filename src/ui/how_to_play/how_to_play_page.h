#pragma once

#include "ui/hints/page_marks.h"

namespace tarnwick {

/// A page of the how-to-play board. Each time it shows, it sets its text for the language.
class HowToPlayPage : public Component {
 public:
  void Describe(Description& d) override;

 protected:
  /// Counted from 1.
  explicit HowToPlayPage(int number) : m_Number(number) {}

  void OnEnable() override;

 private:
  void SetTextPos();

  int m_Number;
  Ref<Object> m_PageMarkObj;
};

/// Looking around: a hand that taps.
class HowToPlayPage1 : public HowToPlayPage {
 public:
  HowToPlayPage1() : HowToPlayPage(1) {}
  void Describe(Description& d) override;

 private:
  void OnEnable() override;
  void Update(float seconds) override { m_Blinker.Advance(seconds); }

  TapBlinker m_Blinker;
};

/// Saving, hints and the album.
class HowToPlayPage5 : public HowToPlayPage {
 public:
  HowToPlayPage5() : HowToPlayPage(5) {}
};

}  // namespace tarnwick
