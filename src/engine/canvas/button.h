#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/pointer_handler.h"

namespace tarnwick {

/// Sends its target a message when it is tapped, pressed or released.
class Button : public PointerHandler {
 public:
  void Describe(Description& d) override;

  /// Runs on every tap, after the message, for as long as its owner exists.
  void AddListener(Component& owner, std::function<void()> action) {
    m_Listeners.push_back({owner, std::move(action)});
  }

  void OnPointerDown(Vec2) override { Notify(m_OnDown); }
  void OnPointerUp() override { Notify(m_OnUp); }
  void OnTap() override;

 private:
  struct Listener {
    Ref<Component> owner;
    std::function<void()> action;
  };

  std::string m_OnTap, m_OnDown, m_OnUp;
  std::vector<Listener> m_Listeners;
};

}  // namespace tarnwick
