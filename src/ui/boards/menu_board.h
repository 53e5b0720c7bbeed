#pragma once

#include "core/pressable.h"
#include "engine/canvas/text.h"

namespace tarnwick {

/// The menu during play.
class MenuBoard : public Pressable {
 public:
  void Describe(Description& d) override;

 private:
  void Awake() override;
  /// Gives way to what the hub shows for the message.
  void LeaveFor(std::string_view message);
  void OnPrivacyPolicyButton();
  void OnCloseButton() { CloseBoard(*m_CloseImageObj); }
  void DestroyBoard() { Self().Destroy(); }
  void OnTestSkipButton();
  void OnIconButton();

  Ref<Object> m_CloseImageObj, m_GrpDebugButtonObj;
  Ref<Text> m_VersionText;
};

}  // namespace tarnwick
