/*
 * Shows each value of a row by using it as an index into a list of pictures, which the row shares
 * or each position has for itself.
 */
#include "units/value/picture_units.h"

#include "engine/canvas/image.h"
#include "units/numbered.h"

namespace tarnwick {

void ImageUnit::Describe(Description& d) {
  RowUnit::Describe(d);
  for (int i = 0; i < Count(); ++i) d.FindsChild(ValuePath("Image", i));
}

void ImageUnit::ShowPicture(int position, std::span<const Picture> pictures) const {
  ImageAt(position).Get<Image>()->SetPicture(pictures[m_Input[position]]);
}

void ZukeiUnit::Describe(Description& d) {
  ImageUnit::Describe(d);
  d.Setting(m_PicturesSetting, m_Pictures);
}

void UnitShikakeZukeiSuji2x2::Describe(Description& d) {
  ImageUnit::Describe(d);
  for (int i = 0; i < Count(); ++i) {
    const std::string setting = Numbered("m_Zukei", i) + "Sprite";
    d.Setting(setting, m_Pictures[i]);
    // Values range over the first list, so a shorter one would be read past its end; the surplus
    // of a longer one is not shown.
    d.Requires(std::ssize(m_Pictures[i]) >= ValueCount(), setting + " is shorter than the first list");
  }
}

RomanSujiUnit::RomanSujiUnit(int count, StoreKey store)
    : ZukeiUnit({.count = count, .answer = "m_Kaito", .hint = Form::EmptyList, .store = store},
                "GrpRomanSuji", "m_RomanSujiSprite") {
  m_Pictures.resize(12);
  // Twelve pictures have indices up to 11, hence two digits for each position.
  m_Store.width = 2;
}

std::vector<int> UnitShikakeRomanSuji4::Answer() const {
  std::vector<int> indices = m_Answer;
  // An authored 1 becomes index 0, and 12 becomes 11.
  for (int& index : indices) --index;
  return indices;
}

}  // namespace tarnwick
