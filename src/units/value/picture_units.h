#pragma once

#include <array>

#include "units/row_unit.h"

namespace tarnwick {

/// A row of images, "Image1" and onward in the value group.
class ImageUnit : public RowUnit {
 public:
  void Describe(Description& d) override;

 protected:
  explicit ImageUnit(const UnitTraits& traits, const char* valueGroup = "GrpZukei")
      : RowUnit(traits, valueGroup) {}

  Object& ImageAt(int position) const { return *Find(ValuePath("Image", position)); }
  void ShowPicture(int position, std::span<const Picture> pictures) const;
};

/// A shape lock: each button steps its image through one list of pictures.
class ZukeiUnit : public ImageUnit {
 public:
  void Describe(Description& d) override;

 protected:
  explicit ZukeiUnit(const UnitTraits& traits, const char* valueGroup = "GrpZukei",
                     const char* picturesSetting = "m_ZukeiSprite")
      : ImageUnit(traits, valueGroup), m_Pictures(traits.count), m_PicturesSetting(picturesSetting) {}

  std::vector<Picture> m_Pictures;

 private:
  int ValueCount() const override { return std::ssize(m_Pictures); }
  void Show(int position) override { ShowPicture(position, m_Pictures); }

  const char* m_PicturesSetting;
};

struct UnitShikakeZukei2x2 : ZukeiUnit {
  UnitShikakeZukei2x2() : ZukeiUnit({.count = 4, .hint = Form::List, .store = {"Zukei2x2"}}) {
    m_Store.width = 2;
  }
};

struct UnitShikakeZukei3 : ZukeiUnit {
  UnitShikakeZukei3() : ZukeiUnit({.count = 3, .hint = Form::List, .store = {"Zukei3"}}) {}
};

struct UnitShikakeZukei4 : ZukeiUnit {
  UnitShikakeZukei4()
      : ZukeiUnit({.count = 4, .hint = Form::EmptyList, .store = {"Zukei4", "PASS_KEY_ZUKEI4"}}) {}
};

struct UnitShikakeZukei5 : ZukeiUnit {
  UnitShikakeZukei5()
      : ZukeiUnit({.count = 5, .hint = Form::EmptyList, .store = {"Zukei5", "PASS_KEY_ZUKEI5"}}) {
    m_Pictures.resize(4);
  }
};

struct UnitShikakeZukei6 : ZukeiUnit {
  UnitShikakeZukei6()
      : ZukeiUnit({.count = 6, .hint = Form::EmptyList, .store = {"Zukei6", "PASS_KEY_ZUKEI6"}}) {}
};

/// Four pictures that turn clockwise by quarters.
class UnitShikakeZukeiKaiten4 : public ImageUnit {
 public:
  UnitShikakeZukeiKaiten4() : ImageUnit({.count = 4, .hint = Form::EmptyList, .store = {"ZukeiKaiten4"}}) {}

 private:
  static constexpr std::array<float, 4> kZukeiRotateZ{0, -90, -180, -270};

  int ValueCount() const override { return std::ssize(kZukeiRotateZ); }
  void Show(int position) override {
    ImageAt(position).SetLocalEuler({0, 0, kZukeiRotateZ[m_Input[position]]});
  }
};

/// A grid of four images, each with a list of pictures of its own. The first list gives the range of all.
class UnitShikakeZukeiSuji2x2 : public ImageUnit {
 public:
  UnitShikakeZukeiSuji2x2() : ImageUnit({.count = 4, .answer = "m_Kaito", .hint = Form::List}) {}

  void Describe(Description& d) override;

 private:
  int ValueCount() const override { return std::ssize(m_Pictures.front()); }
  void Show(int position) override { ShowPicture(position, m_Pictures[position]); }

  std::vector<std::vector<Picture>> m_Pictures{4, std::vector<Picture>(4)};
};

/// A shape lock whose pictures are roman numerals.
class RomanSujiUnit : public ZukeiUnit {
 protected:
  explicit RomanSujiUnit(int count, StoreKey store = {});
};

struct UnitShikakeRomanSuji3 : RomanSujiUnit {
  UnitShikakeRomanSuji3() : RomanSujiUnit(3, {"RomanSuji3"}) {}
};

/// Its answer counts from 1, as the numerals do.
class UnitShikakeRomanSuji4 : public RomanSujiUnit {
 public:
  UnitShikakeRomanSuji4() : RomanSujiUnit(4) {}

 private:
  std::vector<int> Answer() const override;
};

struct UnitShikakeRomanSuji5 : RomanSujiUnit {
  UnitShikakeRomanSuji5() : RomanSujiUnit(5, {"RomanSuji5"}) {}
};

}  // namespace tarnwick
