/*
 * Lays out the clear screen, picks its text by language and handles its buttons. The hub sends
 * SetInitClearScreen after it has made the layer active.
 */
#include "ui/layers/clear_layer.h"

#include "ui/layout.h"
#include "ui/links/links.h"

namespace tarnwick {

void ClearUIObj::SetInitClearScreen() {
  if (!GameRecord::onAspect919) return;
  Place(Find("ClearUICanvas/ClearButtonObj"), 0, -340);
  Place(Find("ClearUICanvas/OrvaneBannerButton"), 0, -500);
}

void ClearObj::Describe(Description& d) {
  d.Setting(FIELD(m_TextObj));
  d.Setting(FIELD(m_ARTextObj));
}

void ClearObj::OnEnable() {
  const bool arabic = GameRecord::language == "ar";
  m_ARTextObj->SetActive(arabic);
  m_TextObj->SetActive(!arabic);
}

void ClearButtonObj::Describe(Description& d) {
  d.Message(METHOD(OnGoTitleButton));
  d.Message(METHOD(OnReviewButton));
}

void ClearButtonObj::OnGoTitleButton() {
  Press(*Find("GoTitleButton/TitleImage"), {}, [this] {
    // No EndPress follows here: the buttons' OnEnable calls it, so the press stays begun until
    // they are next shown.
    BeginPress();
    SendToUI("DispTitleFromMenu");
  });
}

void ClearButtonObj::OnReviewButton() {
  Press(*Find("ReviewButton/ReviewImage"), {}, [this] { Links::Of(GetWorld()).Open(Links::Page::Game); });
}

}  // namespace tarnwick
