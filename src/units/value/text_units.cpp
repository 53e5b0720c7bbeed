/*
 * Shows each value of a text row as one character of the unit's alphabet, and gives a letter lock
 * two button messages per position, which end in a signed step of that position.
 */
#include "units/value/text_units.h"

#include "engine/canvas/text.h"
#include "units/numbered.h"

namespace tarnwick {

void TextUnit::Describe(Description& d) {
  RowUnit::Describe(d);
  for (int i = 0; i < Count(); ++i) d.FindsChild(ValuePath("Text", i));
}

// The value at a position is an index into the alphabet: 2 shows as "C", or as "c" while
// m_OnKomoji is set.
void TextUnit::Show(int position) {
  Find(ValuePath("Text", position))->Get<Text>()->SetText({Alphabet()[m_Input[position]]});
}

MojiUnit::MojiUnit(const UnitTraits& traits, Letters letters) : TextUnit(traits), m_Letters(letters) {
  m_Store.width = 2;
}

void MojiUnit::Describe(Description& d) {
  TextUnit::Describe(d);
  // A capitals-only lock is not offered the setting, so its m_OnKomoji stays false.
  if (m_Letters == Letters::EitherCase) d.Setting(FIELD(m_OnKomoji));
}

std::string_view MojiUnit::Alphabet() const {
  return m_OnKomoji ? "abcdefghijklmnopqrstuvwxyz" : "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
}

void MojiUnit::DescribeTaps(Description& d) {
  for (int i = 0; i < Count(); ++i) {
    // The index is captured by value, as the loop variable is gone by the time a tap arrives.
    d.Message(Numbered("OnUpButton", i), [=, this] { Roll(i, -1); });
    d.Message(Numbered("OnDownButton", i), [=, this] { Roll(i, 1); });
  }
}

void MojiUnit::Roll(int textNo, int by) {
  PlayTapSound();
  Step(textNo, by);
}

}  // namespace tarnwick
