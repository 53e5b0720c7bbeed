#pragma once

#include "core/pressable.h"

namespace tarnwick {

/// Two pages of buttons, each of which replaces the saved game with a checkpoint and returns to the title.
class TestSkipBoard : public Pressable {
 public:
  void Describe(Description& d) override;

  void OnButtonProc(int checkpoint);

 private:
  void Awake() override;

  void ShowPage(const Ref<Object>& page);
  void SetGameState();

  Ref<Object> m_CloseImageObj;
  Ref<Object> m_P1Obj, m_P2Obj;
};

}  // namespace tarnwick
