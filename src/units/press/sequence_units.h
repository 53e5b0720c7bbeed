#pragma once

#include "engine/canvas/button.h"
#include "units/sequence_unit.h"

namespace tarnwick {

/// A press sequence on numbered room buttons.
class ButtonOshiUnit : public SequenceUnit {
 protected:
  explicit ButtonOshiUnit(const UnitTraits& traits) : SequenceUnit(traits, 6) {
    m_Parts.AddNumberedPaths("m_Button", traits.count);
  }
};

struct UnitShikakeButtonOshi3 : ButtonOshiUnit {
  UnitShikakeButtonOshi3()
      : ButtonOshiUnit({.count = 3, .hint = Form::EmptyList, .tag = "m_TagName", .press = PressIn(0.05f)}) {}
};

struct UnitShikakeButtonOshi3ScaleUp : ButtonOshiUnit {
  UnitShikakeButtonOshi3ScaleUp()
      : ButtonOshiUnit({.count = 3, .hint = Form::EmptyList, .tag = "m_TagName", .press = ScalePulse(1.4f)}) {
  }
};

struct UnitShikakeButtonOshi4 : ButtonOshiUnit {
  UnitShikakeButtonOshi4()
      : ButtonOshiUnit({.count = 4,
                        .answer = "m_Kaito",
                        .hint = Form::List,
                        .tag = "m_TagName",
                        .press = PressIn(0.05f),
                        .deletes = Form::Single}) {}
};

struct UnitShikakeButtonOshi5 : ButtonOshiUnit {
  UnitShikakeButtonOshi5()
      : ButtonOshiUnit({.count = 5,
                        .answer = "m_Kaito",
                        .hint = Form::List,
                        .press = ScalePulse(1.1f),
                        .sends = Sends::ToTag,
                        .deletes = Form::Single}) {}
};

/// Two buttons on the screen alone. Its guide marks go with them.
class UnitShikakeButtonOshi2UI : public SequenceUnit {
 public:
  UnitShikakeButtonOshi2UI() : SequenceUnit({.count = 2, .answer = "m_Kaito"}, 6) {}

 private:
  void HideControls() override;
};

/// Its handlers count from "OnButton0", and it may have fewer buttons than nine.
class UnitShikakeButtonOshi9 : public SequenceUnit {
 public:
  UnitShikakeButtonOshi9();

 private:
  void DescribeTaps(Description& d) override;
  void WireTaps() override {}
};

/// Any number of pulsing buttons, whose screen buttons its settings list.
class UnitShikakeButtonOshiScaleUp : public SequenceUnit {
 public:
  UnitShikakeButtonOshiScaleUp();

 private:
  void DescribeTaps(Description& d) override;
  void WireTaps() override;

  std::vector<Ref<Button>> m_Button{1};
};

/// Six buttons without guide marks, of which only the last six presses count.
class UnitShikakeButtonOshi6 : public CodeUnit {
 public:
  UnitShikakeButtonOshi6();

 private:
  static constexpr int kWindow = 6;

  void Prepare() override;
  bool CanEnter(std::span<const int> answer) const override;
  void SetAngo(int buttonNo) override;
  void ClearAngo() override { m_Input.assign(kWindow, kEmpty); }
};

/// A press sequence on room buttons named by direction: left 1, right 2, up 3, down 4.
class DirectionUnit : public SequenceUnit {
 protected:
  explicit DirectionUnit(const UnitTraits& traits);

 private:
  void DescribeTaps(Description& d) override { DescribeDirectionTaps(d); }
};

struct UnitShikakeButtonOshiLR : DirectionUnit {
  UnitShikakeButtonOshiLR() : DirectionUnit({.count = 2, .press = PressIn(0.05f).Level()}) {}
};

struct UnitShikakeButtonOshiLRScaleUp : DirectionUnit {
  UnitShikakeButtonOshiLRScaleUp()
      : DirectionUnit({.count = 2,
                       .hint = Form::List,
                       .press = ScalePulse(1.2f, "m_ScaleUpSize"),
                       .deletes = Form::List}) {}
};

struct UnitShikakeButtonOshiLRUD : DirectionUnit {
  UnitShikakeButtonOshiLRUD()
      : DirectionUnit({.count = 4, .answer = "m_Kaito", .press = PressIn(0.05f).Level()}) {}
};

}  // namespace tarnwick
