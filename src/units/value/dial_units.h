#pragma once

#include "units/row_unit.h"
#include "units/value/dial_stops.h"

namespace tarnwick {

/// A row of dials in the room, each of which its button turns on by one stop.
class DialUnit : public RowUnit {
 public:
  void Describe(Description& d) override;

 protected:
  explicit DialUnit(const UnitTraits& traits, std::string_view pathStem = "m_Dial",
                    DialStops stops = DialStops::OfDial());

  /// Makes OK write the stops to the log, with this between them.
  void LogStops(const char* separator) { m_LogSeparator = separator; }

 private:
  int ValueCount() const override { return m_Stops.Count(); }
  void Show(int position) override { m_Stops.Place(m_Parts[position], m_Input[position]); }
  void ShowChange(int position, int before) override;
  bool CheckAngo() const override;

  DialStops m_Stops;
  const char* m_LogSeparator = nullptr;
};

struct UnitShikakeDial3 : DialUnit {
  UnitShikakeDial3() : DialUnit({.count = 3, .store = {"Dial3", "PassKeyDial3"}}) {}
};

struct UnitShikakeDial4 : DialUnit {
  UnitShikakeDial4()
      : DialUnit(
            {.count = 4, .hint = Form::EmptyList, .store = {"Dial4", "PASS_KEY_DIAL4"}, .tag = "m_Tag"}) {}
};

/// It leaves its dials as they stand on a return, and unturned on a first visit.
class UnitShikakeDial6 : public DialUnit {
 public:
  UnitShikakeDial6() : DialUnit({.count = 6, .hint = Form::List, .store = {"Dial6"}, .tag = "m_Tag"}) {
    LogStops("");
  }

 private:
  void ShowStart(bool restored) override;
};

/// Dials that may have a sound of their own, and use up items.
class GrandDialUnit : public DialUnit {
 protected:
  GrandDialUnit(int count, StoreKey store);
};

struct UnitShikakeDial5 : GrandDialUnit {
  UnitShikakeDial5() : GrandDialUnit(5, {"Dial5", "PASS_KEY_DIAL5"}) {}
};

struct UnitShikakeDial8 : GrandDialUnit {
  UnitShikakeDial8() : GrandDialUnit(8, {"Dial8", "PASS_KEY_DIAL8"}) {}
};

/// The hands of a clock, as dials of twelve stops.
class TokeiUnit : public DialUnit {
 protected:
  explicit TokeiUnit(int count, StoreKey store = {});
};

struct UnitShikakeTokei2 : TokeiUnit {
  UnitShikakeTokei2() : TokeiUnit(2) {}
};

struct UnitShikakeTokei3 : TokeiUnit {
  UnitShikakeTokei3() : TokeiUnit(3, {"Tokei3"}) {}
};

}  // namespace tarnwick
