#pragma once

#include "core/pressable.h"
#include "engine/canvas/image.h"
#include "engine/services/locale.h"

namespace tarnwick {

/// Lets the player pick one of the twelve languages, which shows at once.
class LanguageBoard : public Pressable {
 public:
  void Describe(Description& d) override;

 private:
  void Start() override { DispCheck(); }
  void ChangeLanguage(std::string_view code);
  void SaveLanguage();
  void ChangeLocaleTask(std::string_view code);
  void DispCheck();
  void SetAllUnCheckedSprite();
  void PlayTapSound() { PlaySound("PlaySystemButtonTapSound"); }
  void OnCloseButton() { CloseBoard(*m_CloseImageObj, {.seconds = 0.1f}); }

  std::array<Ref<Image>, kLanguages.size()> m_ButtonImages;  ///< The marker of each language.
  Picture m_CheckedSprite, m_UnCheckedSprite;
  Ref<Object> m_CloseImageObj;
};

}  // namespace tarnwick
