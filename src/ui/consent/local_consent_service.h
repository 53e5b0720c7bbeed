#pragma once

#include "core/pressable.h"
#include "ui/consent/consent_service.h"

namespace tarnwick {

/// The consent service that the game ships with. The game collects nothing, so consent is required only where
/// a tester asks for it. The player's choice is kept with the preferences.
class LocalConsentService : public ConsentService {
 public:
  void Describe(Description& d) override { d.Setting(FIELD(m_FormTemplate)); }

  void Reset() override;
  void UpdateInformation(const ConsentRequestParameters& parameters, Completion completion) override;
  bool IsFormAvailable() const override { return m_Required.value_or(false); }
  void LoadForm(FormCompletion completion) override;
  ConsentStatus Status() const override;
  void ShowForm(const Template& form, Completion completion) override;

 private:
  Template m_FormTemplate;
  std::optional<bool> m_Required;  ///< Unknown before the first update.
};

/// The board on which the player agrees or declines.
class ConsentFormBoard : public Pressable {
 public:
  void Describe(Description& d) override;

  std::function<void(bool accepted)> onChoice;

 private:
  void Choose(std::string_view button, bool accepted);
};

}  // namespace tarnwick
