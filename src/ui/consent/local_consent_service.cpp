/*
 * Answers the consent interface on the device itself: the request's debug flag decides whether
 * consent is required, and the player's choice lives in the preferences. ShowForm instantiates the
 * board and hands it a callback, which stores the choice and completes the request.
 */
#include "ui/consent/local_consent_service.h"

#include "engine/services/services.h"

namespace tarnwick {
namespace {

constexpr std::string_view kChoiceKey = "Consent";

}  // namespace

void LocalConsentService::Reset() { GetServices().preferences.Store(kChoiceKey, ""); }

void LocalConsentService::UpdateInformation(const ConsentRequestParameters& parameters,
                                            Completion completion) {
  m_Required = parameters.debugInConsentRegion;
  // Deferred so that the completion arrives in the frame loop, as the interface promises, and not
  // inside this call.
  After(0, [completion = std::move(completion)] { completion({}); });
}

void LocalConsentService::LoadForm(FormCompletion completion) {
  After(0, [this, completion = std::move(completion)] {
    completion(m_FormTemplate, m_FormTemplate ? Error() : "there is no consent form");
  });
}

ConsentStatus LocalConsentService::Status() const {
  // m_Required has no value until UpdateInformation has run. After that, false gives NotRequired
  // and true leaves it to the stored choice.
  if (!m_Required) return ConsentStatus::Unknown;
  if (!*m_Required) return ConsentStatus::NotRequired;
  const bool chosen = !GetServices().preferences.Load(kChoiceKey).value_or("").empty();
  // Declining also counts as Obtained: the status says that the player has answered, not what the
  // answer was.
  return chosen ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void LocalConsentService::ShowForm(const Template& form, Completion completion) {
  const Ref<Object> board = Instantiate(form, *FindWithTag(Tag::kCanvasUI)->Find("PanelCanvas"));
  if (!board) return completion("the consent form cannot be shown");
  board->Get<ConsentFormBoard>()->onChoice = [this, completion = std::move(completion)](bool accepted) {
    // Stored before completing, because the controller then loads the form again and reads Status.
    GetServices().preferences.Store(kChoiceKey, accepted ? "accepted" : "declined");
    completion({});
  };
}

void ConsentFormBoard::Describe(Description& d) {
  d.Message("OnAcceptButton", [this] { Choose("AcceptButton", true); });
  d.Message("OnDeclineButton", [this] { Choose("DeclineButton", false); });
}

void ConsentFormBoard::Choose(std::string_view button, bool accepted) {
  CloseBoard(*Find(button), {.size = 0.1f}, [this, accepted] { onChoice(accepted); });
}

}  // namespace tarnwick
