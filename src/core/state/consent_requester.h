#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace tarnwick {

using ConsentCompleteCallback = std::function<void(bool onGDPR, bool onDispConsentForm)>;

/// What start-up needs of the component on the object tagged "AdController".
class ConsentRequester : public Component {
 public:
  /// Finds out whether consent is needed, and asks for it if so. The callback may run more than once.
  virtual void UpdateConsentInformation(ConsentCompleteCallback callback) = 0;
};

}  // namespace tarnwick
