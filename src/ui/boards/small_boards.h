#pragma once

#include "core/pressable.h"

namespace tarnwick {

/// Asks before a new game replaces the saved one. Meanwhile the opening is got ready, as the title gets ready
/// where the saved game goes on.
class NewGameKakuninBoard : public Pressable {
 public:
  void Describe(Description& d) override;

 private:
  void Start() override;
  void OnCheckButton();
  void OnCloseButton();

  Ref<Object> m_CheckButtonObj, m_CloseButtonObj;
};

/// Says that the store has a newer version.
class StoreVersionUpBoard : public Pressable {
 public:
  void Describe(Description& d) override;

 private:
  void OnVersionUpButton();
  void OnCloseButton() { CloseBoard(*m_CloseButtonObj); }

  Ref<Object> m_VersionUpButtonObj, m_CloseButtonObj;
};

/// A board that is only there to be read.
class ReadingBoard : public Pressable {
 public:
  void Describe(Description& d) override;
};

/// The credits.
class SpecialThanksBoard : public ReadingBoard {};

/// Explains how to swipe.
class SwipeSetumeiBoard : public ReadingBoard {};

/// Explains how the colour board's pieces are turned and moved.
class ColorPartsSetumeiBoard : public ReadingBoard {};

}  // namespace tarnwick
