#pragma once

#include "core/game_component.h"

namespace tarnwick {

/// Keeps one copy of the progress, which a new game leaves alone.
class DebugSaveButton : public GameComponent {
 public:
  void Describe(Description& d) override { d.Message(METHOD(OnSaveButton)); }

 private:
  void OnSaveButton();
};

/// Makes that copy the progress again, and returns to the title.
class DebugLoadButton : public GameComponent {
 public:
  void Describe(Description& d) override;

 private:
  void OnLoadButton();

  Ref<Object> m_MenuBoardObj;
};

/// Switches the tint that shows where the tap areas are.
class DispButtonAreaButton : public GameComponent {
 public:
  void Describe(Description& d) override { d.Message(METHOD(OnDispButtonAreaButton)); }

 private:
  void OnDispButtonAreaButton();
};

}  // namespace tarnwick
