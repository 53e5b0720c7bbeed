#pragma once

#include "units/code_unit.h"

namespace tarnwick {

/// An order lock: each room button counts once and stays lit, and the answer is the order of their numbers.
class JunbanOshiUnit : public CodeUnit {
 public:
  void Describe(Description& d) override;

 protected:
  static constexpr PressStyle kPress = PressIn(0.01f).Level().Counting(Moment::AtTap);
  /// An input that is as long as the answer. Once it is full, each new button takes the last slot.
  static constexpr int kAsTheAnswer = 0;

  JunbanOshiUnit(const UnitTraits& traits, int slots);

  void ClearColor() const;

 private:
  void Prepare() override;
  bool CanEnter(std::span<const int> answer) const override;
  void ButtonProc(int buttonNo) override;
  void SetAngo(int buttonNo) override;
  void ClearAngo() override;

  int m_Slots;
  Color m_OffColor = kClear;
  Color m_OnColor = kClear;
};

struct UnitShikakeJunbanOshi5 : JunbanOshiUnit {
  UnitShikakeJunbanOshi5()
      : JunbanOshiUnit({.count = 5, .press = kPress, .deletes = Form::Single}, kAsTheAnswer) {}
};

/// It puts its lights out when it goes.
class UnitShikakeJunbanOshi6 : public JunbanOshiUnit {
 public:
  UnitShikakeJunbanOshi6()
      : JunbanOshiUnit({.count = 6, .press = kPress, .deletes = Form::Single}, kAsTheAnswer) {}

 private:
  void OnDestroy() override {
    if (IsReady()) ClearColor();
  }
};

struct UnitShikakeJunbanOshi8 : JunbanOshiUnit {
  UnitShikakeJunbanOshi8() : JunbanOshiUnit({.count = 8, .press = kPress}, 8) {}
};

struct UnitShikakeJunbanOshi9 : JunbanOshiUnit {
  UnitShikakeJunbanOshi9() : JunbanOshiUnit({.count = 9, .press = kPress}, 10) {}
};

struct UnitShikakeJunbanOshi10 : JunbanOshiUnit {
  UnitShikakeJunbanOshi10() : JunbanOshiUnit({.count = 10}, 10) {}
};

}  // namespace tarnwick
