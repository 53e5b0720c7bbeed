#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Restores those of its direct children that have the message for it. Among the room's gimmicks it does so
/// whenever the room is rebuilt.
class MechanismGroup : public Component {
 protected:
  void Relays(Description& d, std::string received, std::string_view passed) {
    const auto relay = [this, passed] {
      for (const Ref<Object>& child : Self().Children()) child->SendOptional(passed);
    };
    d.Message(std::move(received), relay);
    d.Message("InitProc", relay);
  }
};

/// Restores a group of drawers.
class ShikakeHikidashi : public MechanismGroup {
 public:
  void Describe(Description& d) override { Relays(d, "InitShikakeHikidashi", "InitHikidashi"); }
};

/// Restores a group of hinged doors.
class ShikakeHiraki : public MechanismGroup {
 public:
  void Describe(Description& d) override { Relays(d, "InitShikakeHiraki", "InitHiraki"); }
};

/// Restores a group of gimmicks.
class ShikakeObj : public MechanismGroup {
 public:
  void Describe(Description& d) override { Relays(d, "InitShikake", "InitProc"); }
};

}  // namespace tarnwick
