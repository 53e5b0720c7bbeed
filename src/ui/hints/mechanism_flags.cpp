/*
 * Registers a flag setting for every mechanism and declares the message that the flagged ones are
 * sent.
 */
#include "ui/hints/mechanism_flags.h"

#include <fmt/core.h>

namespace tarnwick {

void MechanismFlags::Describe(Description& d, std::string_view pattern, const std::string& verb) {
  for (const Mechanism& mechanism : kMechanisms) {
    // The pattern "m_On{}{}Open" and drawer 3 give "m_OnHikidashi3Open".
    d.Setting(fmt::format(fmt::runtime(pattern), mechanism.kind, mechanism.number), m_Flags[mechanism.index]);
    if (Has(mechanism)) d.Sends(mechanism.Tag(), "", mechanism.Message(verb));
  }
}

}  // namespace tarnwick
