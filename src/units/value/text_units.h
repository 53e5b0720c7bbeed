/*
 * Builds combination locks whose values are indices into an alphabet. A subclass supplies the
 * alphabet, and the number of values, the characters shown and the spelling of the answer all
 * follow from it. The concrete units at the end of each group add no behaviour: they pass a set of
 * traits, and for letters a choice of case, up to the row's constructor.
 */
#pragma once

#include "units/row_unit.h"

namespace tarnwick {

/// A row of characters in "GrpTextObj", with its answer written as a text.
class TextUnit : public RowUnit {
 public:
  void Describe(Description& d) override;

 protected:
  explicit TextUnit(const UnitTraits& traits) : RowUnit(traits, "GrpTextObj") {}

  // The view has to outlive the call. The overrides here return string literals, which last as
  // long as the program.
  virtual std::string_view Alphabet() const = 0;

 private:
  // The traits choose the name under which content gives the answer: UnitShikakeMoji5 and
  // UnitShikakeMoji6 read it from "m_Kaito".
  void DescribeAnswer(Description& d) override { d.Setting(m_Traits.answer, m_AnswerText); }
  // Asks for the alphabet on each call, so the answer is read against the same letters that Show
  // draws from, even after m_OnKomoji is set.
  std::vector<int> Answer() const override { return Spell(m_AnswerText, Alphabet()); }
  // 10 for digits and 26 for letters of either case.
  int ValueCount() const override { return std::ssize(Alphabet()); }
  void Show(int position) override;

  std::string m_AnswerText;
};

/// A digit lock: each button counts its digit up.
class SujiUnit : public TextUnit {
 protected:
  using TextUnit::TextUnit;

 private:
  std::string_view Alphabet() const override { return "0123456789"; }
};

// Designated initialisers have to keep the order of the fields in UnitTraits, and a field left out
// takes its default from there.
struct UnitShikakeSuji3 : SujiUnit {
  UnitShikakeSuji3() : SujiUnit({.count = 3, .hint = Form::EmptyList, .store = {"Suji3"}}) {}
};

struct UnitShikakeSuji4 : SujiUnit {
  UnitShikakeSuji4()
      : SujiUnit(
            {.count = 4, .hint = Form::List, .store = {"Suji4", "PASS_KEY_SUJI4"}, .deletes = Form::Single}) {
  }
};

struct UnitShikakeSuji5 : SujiUnit {
  UnitShikakeSuji5()
      : SujiUnit({.count = 5, .hint = Form::List, .store = {"Suji5"}, .deletes = Form::Single}) {}
};

struct UnitShikakeSuji6 : SujiUnit {
  UnitShikakeSuji6() : SujiUnit({.count = 6, .hint = Form::EmptyList, .store = {"Suji6"}}) {}
};

/// A letter lock: the button above a letter steps it back, and the one below it forward.
class MojiUnit : public TextUnit {
 public:
  void Describe(Description& d) override;

 protected:
  // EitherCase lets content switch to small letters through m_OnKomoji; CapitalsOnly fixes the
  // lock to capitals.
  enum class Letters { EitherCase, CapitalsOnly };

  explicit MojiUnit(const UnitTraits& traits, Letters letters = Letters::EitherCase);

 private:
  std::string_view Alphabet() const override;
  void DescribeTaps(Description& d) override;
  void Roll(int textNo, int by);

  Letters m_Letters;
  bool m_OnKomoji = false;
};

struct UnitShikakeMoji3 : MojiUnit {
  UnitShikakeMoji3() : MojiUnit({.count = 3, .store = {"Moji3"}}) {}
};

struct UnitShikakeMoji4 : MojiUnit {
  UnitShikakeMoji4()
      : MojiUnit({.count = 4, .hint = Form::EmptyList, .store = {"Moji4"}, .deletes = Form::Single}) {}
};

struct UnitShikakeMoji5 : MojiUnit {
  UnitShikakeMoji5()
      : MojiUnit(
            {.count = 5, .answer = "m_Kaito", .hint = Form::EmptyList, .store = {"Moji5", "passKeyMoji5"}},
            Letters::CapitalsOnly) {}
};

struct UnitShikakeMoji6 : MojiUnit {
  UnitShikakeMoji6()
      : MojiUnit({.count = 6,
                  .answer = "m_Kaito",
                  .hint = Form::EmptyList,
                  .store = {"Moji6", "PASS_KEY_MOJI6"},
                  .sends = Sends::ToGimmick}) {}
};

}  // namespace tarnwick
