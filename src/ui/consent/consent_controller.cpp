/*
 * Drives a consent request step by step through the service's callbacks and reports two flags to
 * the caller. UpdateConsentInformation leads to LoadConsentForm, whose FollowStatus either answers
 * at once or shows the form; once dismissed, the form is loaded again for the next showing. The
 * title's button enters at ShowConsentForm, so it relies on a form loaded earlier.
 */
#include "ui/consent/consent_controller.h"

#include "engine/base/log.h"

namespace tarnwick {
namespace {

void ReportFailure(const ConsentService::Error& error, const ConsentCompleteCallback& callback) {
  LogWarning("The consent service failed: {}", error.value_or("no reason given"));
  // A failure counts as the consent rules applying, with no form on offer.
  callback(ConsentController::GDPR, ConsentController::UN_DISP_CONSENT_FORM);
}

}  // namespace

void ConsentController::Describe(Description& d) {
  d.Setting(FIELD(m_OnEEA));
  d.Setting(FIELD(m_OnReset));
}

void ConsentController::UpdateConsentInformation(ConsentCompleteCallback callback) {
  m_OnDispConsentForm = false;
  if (m_OnReset) ResetConsentInformation();
  Service().UpdateInformation({.debugInConsentRegion = m_OnEEA},
                              [this, callback](const ConsentService::Error& error) {
                                if (error) return ReportFailure(error, callback);
                                if (Service().IsFormAvailable()) return LoadConsentForm(callback);
                                LogDebug("*** NO FORM ***");
                                callback(NO_GDPR, UN_DISP_CONSENT_FORM);
                              });
}

void ConsentController::LoadConsentForm(const ConsentCompleteCallback& callback) {
  Service().LoadForm([this, callback](const Template& form, const ConsentService::Error& error) {
    if (!form) return ReportFailure(error, callback);
    _consentForm = form;
    FollowStatus(callback);
  });
}

void ConsentController::FollowStatus(const ConsentCompleteCallback& callback) {
  const ConsentStatus status = Service().Status();
  LogDebug("*** ConsentInformation.ConsentStatus = {}", static_cast<int>(status));
  switch (status) {
    case ConsentStatus::Required:
      return ShowConsentForm(callback);
    case ConsentStatus::NotRequired:
      return callback(NO_GDPR, UN_DISP_CONSENT_FORM);
    case ConsentStatus::Unknown:
      return callback(GDPR, UN_DISP_CONSENT_FORM);
    case ConsentStatus::Obtained:
      // Silent after a form was just dismissed, because ShowConsentForm has already given this
      // same answer. On a later start with consent stored, the flag is still false and the
      // callback is made here.
      if (!m_OnDispConsentForm) callback(GDPR, DISP_CONSENT_FORM);
  }
}

void ConsentController::ShowConsentForm(const ConsentCompleteCallback& callback) {
  m_OnDispConsentForm = false;
  Service().ShowForm(_consentForm, [this, callback](const ConsentService::Error& error) {
    if (error) return ReportFailure(error, callback);
    m_OnDispConsentForm = true;
    callback(GDPR, DISP_CONSENT_FORM);
    // Fetches a form for the next showing. The flag must be set before this, or FollowStatus would
    // answer the caller a second time.
    LoadConsentForm(callback);
  });
}

void GDPRConsentFormButton::OnConsentFormButton() {
  if (!BeginPress()) return;
  ConsentController& consent = *FindWithTag(Tag::kAdController)->Get<ConsentController>();
  consent.ShowConsentForm(std::bind_front(&GDPRConsentFormButton::ConsentCallback, this));
}

}  // namespace tarnwick
