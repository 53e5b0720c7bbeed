#pragma once

#include "core/pressable.h"
#include "core/state/consent_requester.h"
#include "ui/consent/consent_service.h"

namespace tarnwick {

/// Leads the consent service on its own object through a request, and boils its answers down to two flags:
/// whether the consent rules apply, and whether the title must offer the form again.
class ConsentController : public ConsentRequester {
 public:
  static constexpr bool NO_GDPR = false, GDPR = true;
  static constexpr bool UN_DISP_CONSENT_FORM = false, DISP_CONSENT_FORM = true;

  void Describe(Description& d) override;

  void UpdateConsentInformation(ConsentCompleteCallback callback) override;
  void LoadConsentForm(const ConsentCompleteCallback& callback);
  /// Shows the form that was loaded last.
  void ShowConsentForm(const ConsentCompleteCallback& callback);
  void ResetConsentInformation() { Service().Reset(); }

 private:
  ConsentService& Service() const { return *Self().Get<ConsentService>(); }
  void FollowStatus(const ConsentCompleteCallback& callback);

  bool m_OnEEA = false;
  bool m_OnReset = false;
  Template _consentForm;
  bool m_OnDispConsentForm = false;  ///< The form has been dismissed since the last request.
};

/// The title's privacy-options button, which shows the consent form again.
class GDPRConsentFormButton : public Pressable {
 public:
  void Describe(Description& d) override { d.Message(METHOD(OnConsentFormButton)); }

 private:
  void OnConsentFormButton();
  void ConsentCallback(bool /*onGDPR*/, bool /*onDispConsentForm*/) { EndPress(); }
};

}  // namespace tarnwick
