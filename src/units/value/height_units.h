#pragma once

#include "units/row_unit.h"

namespace tarnwick {

/// A height lock: each room button raises the gauge of its column, which has as many marks as there are
/// columns.
class TakasaUnit : public RowUnit {
 protected:
  explicit TakasaUnit(const UnitTraits& traits);

  void Prepare() override;

  /// The marks of each column, from the lowest.
  std::vector<std::vector<Ref<Object>>> m_MemoriObj;

 private:
  int ValueCount() const override { return Count() + 1; }
  void Show(int position) override;
};

/// Its buttons are pushed in, and its settings list the marks.
class TakasaPushUnit : public TakasaUnit {
 public:
  void Describe(Description& d) override;

 protected:
  TakasaPushUnit(int count, const char* answer)
      : TakasaUnit({.count = count, .answer = answer, .tag = "m_Tag", .press = PressIn(0.05f).Level()}) {}
};

struct UnitShikakeTakasa4 : TakasaPushUnit {
  UnitShikakeTakasa4() : TakasaPushUnit(4, "m_Ango") {}
};

struct UnitShikakeTakasa5 : TakasaPushUnit {
  UnitShikakeTakasa5() : TakasaPushUnit(5, "m_Kaito") {}
};

/// Its buttons pulse, and its marks are the children "GrpMemori/Image1_1" and onward.
class TakasaScaleUnit : public TakasaUnit {
 public:
  void Describe(Description& d) override;

 protected:
  TakasaScaleUnit(int count, const char* answer, Form hint, const char* key)
      : TakasaUnit({.count = count,
                    .answer = answer,
                    .hint = hint,
                    .store = {key},
                    .tag = "m_Tag",
                    .press = ScalePulse(1.1f)}) {}

 private:
  void Prepare() override;
  std::string MarkStem(int column) const { return ValuePath("Image", column) + "_"; }
};

struct UnitShikakeTakasa4ButtonScaleUp : TakasaScaleUnit {
  UnitShikakeTakasa4ButtonScaleUp() : TakasaScaleUnit(4, "m_Ango", Form::List, "Takasa4") {}
};

struct UnitShikakeTakasa5ButtonScaleUp : TakasaScaleUnit {
  UnitShikakeTakasa5ButtonScaleUp() : TakasaScaleUnit(5, "m_Kaito", Form::Single, "Takasa5") {}
};

}  // namespace tarnwick
