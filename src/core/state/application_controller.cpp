/*
 * Brings the game from launch to its title. Awake opens the record on the save store and clears
 * the two overlays; Start then works out the aspect, loads the saved data, shows the title, sets
 * the sound and asks about consent. The consent answer comes through a callback, which updates the
 * title's buttons.
 */
#include "core/state/application_controller.h"

#include <algorithm>

#include "core/state/consent_requester.h"
#include "core/state/get_aspect.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/services/services.h"

namespace tarnwick {
namespace {

namespace Key = Const::PlayerPrefsKey;

constexpr char kFadeImage[] = "FadeUICanvas/FadeImage";
constexpr char kFlashImage[] = "FadeUICanvas/EscapeFlashImage";

// Keeps the overlay's colour but makes it invisible and lets taps through to what lies beneath.
void ClearOverlay(Image& overlay, Color color) {
  overlay.SetColor(color.WithAlpha(0));
  overlay.SetTakesTaps(false);
}

}  // namespace

void ApplicationController::Describe(Description& d) {
  d.Setting(FIELD(setVersionNo));
  d.Setting(FIELD(setBuildNo));
  d.Setting(FIELD(m_OnDebug));
  d.Message(METHOD(DeleteDataProc));
  d.Message(METHOD(NoSaveGameDataInit));
  d.Finds(Tag::kCanvasUI, kFadeImage);
  d.Finds(Tag::kCanvasUI, kFlashImage);
}

void ApplicationController::DeleteDataProc() {
  Wipe();
  NoSaveGameDataInit();
}

void ApplicationController::Awake() {
  Open(GetServices().saveStore);
  // Has to follow Open, which resets onDebugMode along with the rest of the record.
  onDebugMode = m_OnDebug;
  ClearOverlay(*FindInUI(kFadeImage)->Get<Image>(), kBlack);
  ClearOverlay(*FindInUI(kFlashImage)->Get<Image>(), kWhite);
}

void ApplicationController::Start() {
  SetAspect();
  // Comes before the title and "InitSoundVolume", since the latter reads the volumes and the sound
  // switch from the record.
  DataLoadProc();
  NoSaveGameDataInit();
  SendToUI("DispTitle");
  SendTo(Tag::kAudioMixerController, "InitSoundVolume");
  InitAd();
  if (onDebugMode) SendToUI("DispDebugUI");
  m_OnDispButtonArea = false;
}

void ApplicationController::SetAspect() {
  const GetAspect aspect(GetServices().display);
  onAspect34 = aspect.CheckAspect34();
  onAspect4159 = aspect.CheckAspect4159();
  onAspect23 = aspect.CheckAspect23();
  onAspect919 = aspect.CheckAspect919();
  onAspect12 = aspect.CheckAspect12();
}

void ApplicationController::DataLoadProc() {
  LoadVersionNo();
  buildNo = setBuildNo;
  Load();
  DataLoadLocalize();
}

// The stored number only moves up. With setVersionNo at 120, a stored 110 or no number at all
// becomes 120, while a stored 130 is kept and used.
void ApplicationController::LoadVersionNo() {
  const std::optional<int> stored = GetServices().saveStore.LoadInt(Key::VersionNo);
  if (!stored || *stored < setVersionNo) return SaveVersionNo();
  versionNo = *stored;
}

void ApplicationController::SaveVersionNo() {
  versionNo = setVersionNo;
  GetServices().saveStore.StoreInt(Key::VersionNo, versionNo);
}

void ApplicationController::DataLoadLocalize() {
  Services& services = GetServices();
  language = services.preferences.Load(Key::Language).value_or("");
  // On a first run the system language is taken and stored, so later runs keep it even if the
  // system's language changes.
  if (language.empty()) {
    language = services.locale.SystemLanguage();
    services.preferences.Store(Key::Language, language);
  }
  services.locale.Select(language);
}

void ApplicationController::InitAd() {
  // The answer may arrive after this component is gone, so the callback holds a Ref and checks it
  // before use.
  const auto done = [self = Ref<ApplicationController>(*this)](bool gdpr, bool dispConsentForm) {
    if (self) self->ConsentCallback(gdpr, dispConsentForm);
  };
  FindWithTag(Tag::kAdController)->Get<ConsentRequester>()->UpdateConsentInformation(done);
}

// May run more than once; each call overwrites both flags and has the title set its buttons again.
void ApplicationController::ConsentCallback(bool gdpr, bool dispConsentForm) {
  LogDebug("*** ConsentCallback ***");
  onGDPR = gdpr;
  onDispConsentForm = dispConsentForm;
  FindInUI("TitleUIObj")->Send("SetTitleMunuButton");
}

}  // namespace tarnwick
