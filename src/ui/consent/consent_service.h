#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequestParameters {
  bool debugInConsentRegion = false;  ///< Treats the test devices as being where consent is required.
  std::vector<std::string> testDevices;
  bool underAgeOfConsent = false;
};

/// Knows whether the player's consent is needed, asks for it and remembers it. Completions come in the frame
/// loop, with a description of the error if there was one.
class ConsentService : public Component {
 public:
  using Error = std::optional<std::string>;
  using Completion = std::function<void(const Error&)>;
  /// A form is the template of a board; an empty one comes with an error.
  using FormCompletion = std::function<void(const Template& form, const Error&)>;

  virtual void Reset() = 0;
  virtual void UpdateInformation(const ConsentRequestParameters& parameters, Completion completion) = 0;
  virtual bool IsFormAvailable() const = 0;
  virtual void LoadForm(FormCompletion completion) = 0;
  virtual ConsentStatus Status() const = 0;
  /// Completes when the player dismisses the form.
  virtual void ShowForm(const Template& form, Completion completion) = 0;
};

}  // namespace tarnwick
