#pragma once

#include <array>

#include "room/close_up.h"
#include "room/shikake.h"
#include "room/stash_screen.h"

namespace tarnwick {

/// Six stands for the six pots. Which pot stands where is part of the saved game.
class QuorShikakeSetTsubo : public QuorShikake {
 public:
  static constexpr char kName[] = "ShikakeSetTsubo";
  static constexpr int kPots = 6;

  void Describe(Description& d) override;

  /// From the bar onto a stand, and back.
  void SetTsubo(int tsuboNo, int itemNo);
  void GetTsubo(int tsuboNo);

  /// Only the look: pots count from 0.
  void ShowOnStand(int pot, int stand) const;
  void Hide(int pot) const { m_TsuboObj.at(pot)->SetActive(false); }

 private:
  void InitProc() override;

  std::array<Ref<Object>, kPots> m_TsuboObj;
  Ref<Object> m_TsuboDaiHirakiObj;
};

class QuorShikakeSetTsuboScreen : public CloseUp<QuorShikakeSetTsubo> {
 public:
  QuorShikakeSetTsuboScreen() : CloseUp(Event::kPotStandsSolved, 412) {}

  void Describe(Description& d) override;

 private:
  void Awake() override { ShowButtons(false); }
  void ButtonProc(int stand);
  void OnOKButton();
};

/// The pot on top of the bookshelf: one tap tips it, the next takes the hammer from under it.
class QuorShikakePickUpTsuboScreen : public StashScreen {
 public:
  static constexpr char kPot[] = "ShikakeObj/Shikake3F/quor_3f_tsubo_hammer";
  static constexpr Vec3 kTippedPosition{9.85f, 19.815f, -2.343f};
  static constexpr Vec3 kTip{59.582f, 0, 0};

  void Describe(Description& d) override;

 private:
  void Awake() override;
  void OnDestroy() override { ModosuTsubo(); }
  void OnTsuboButton();
  void TipPot();
  void ModosuTsubo();

  Ref<Object> m_TsuboObj;
  Pose m_TsuboPoseBK;
  bool m_OnPickUp = false;
};

}  // namespace tarnwick
