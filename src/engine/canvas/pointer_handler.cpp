/*
 * Both functions read the same target path: Binding describes it along with the message, and
 * Notify resolves it from the own object at the moment of sending.
 */
#include "engine/canvas/pointer_handler.h"

namespace tarnwick {

void PointerHandler::Binding(Description& d, std::string name, std::string& message) const {
  d.Setting(std::move(name), message);
  if (message.empty()) return;
  if (!m_Target.starts_with('@')) return d.Sends("", m_Target, message);
  const size_t slash = m_Target.find('/');
  // "@Hud/Bar" gives "Hud" and "Bar"; without a slash the count is so large that the tag takes the
  // whole rest.
  d.Sends(m_Target.substr(1, slash - 1), slash == std::string::npos ? "" : m_Target.substr(slash + 1),
          message);
}

void PointerHandler::Notify(const std::string& message, const std::any& argument) const {
  if (!message.empty()) SettingSource{Self()}.Resolve(m_Target).Send(message, argument);
}

}  // namespace tarnwick
