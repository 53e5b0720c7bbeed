#pragma once

#include "core/pressable.h"

namespace tarnwick {

/// The clear screen's layer.
class ClearUIObj : public Component {
 public:
  void Describe(Description& d) override { d.Message(METHOD(SetInitClearScreen)); }

 private:
  void SetInitClearScreen();
};

/// Shows the clear screen's text in its Arabic setting, or in that of all other languages.
class ClearObj : public Component {
 public:
  void Describe(Description& d) override;

 private:
  void OnEnable() override;

  Ref<Object> m_TextObj, m_ARTextObj;
};

/// The clear screen's two buttons: back to the title, and to the game's page.
class ClearButtonObj : public Pressable {
 public:
  void Describe(Description& d) override;

 private:
  void OnEnable() override { EndPress(); }
  void OnGoTitleButton();
  void OnReviewButton();
};

}  // namespace tarnwick
