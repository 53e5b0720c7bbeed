/*
 * Applies canvas scaling and the theme colour once, at Start, but follows the language on every
 * update.
 */
#include "ui/layers/canvas_settings.h"

#include "core/state/const.h"
#include "core/state/get_aspect.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/services/services.h"

namespace tarnwick {
namespace {

Canvas::Scaling ScalingFor(AspectBand band) {
  if (band == AspectBand::Band916) return Canvas::Scaling::Expand;
  // Bands not named in this function fall through to MatchHeight, so a band added to AspectBand
  // needs a decision here.
  const bool tall = band == AspectBand::Band12 || band == AspectBand::Band919;
  return tall ? Canvas::Scaling::MatchWidth : Canvas::Scaling::MatchHeight;
}

}  // namespace

void SetCanvasScale::Start() {
  Self().Get<Canvas>()->SetScaling(ScalingFor(GetAspect(GetServices().display).Band()));
}

void SetThemeColor::Start() { Self().Get<Image>()->SetColor(Const::ThemeColor::COLOR); }

void LanguageSwitch::Describe(Description& d) {
  d.Setting(FIELD(m_Language));
  d.Setting(FIELD(m_InLanguageObj));
  d.Setting(FIELD(m_OtherwiseObj));
}

void LanguageSwitch::Follow() {
  // Compared afresh on each update, so a change of language needs no message. The two objects get
  // opposite states.
  const bool inLanguage = GetServices().locale.Language() == m_Language;
  m_InLanguageObj->SetActive(inLanguage);
  m_OtherwiseObj->SetActive(!inLanguage);
}

}  // namespace tarnwick
