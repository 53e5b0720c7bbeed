/*
 * Chooses the data folder and picture size for a run without a window, and records the pages
 * opened.
 */
#include "app/windowless_machine.h"

#include "engine/base/log.h"

namespace tarnwick {

// m_TemporaryData is declared before m_Machine, so it can be filled here and outlives the machine
// that uses its folder.
WindowlessMachine::WindowlessMachine(const Launch& launch)
    : m_Machine(launch, launch.data.empty() ? m_TemporaryData.emplace().Path() : launch.data),
      m_Display(launch.size.value_or(kDefaultSize), launch.assets) {}

void WindowlessMachine::RecordingBrowser::Open(std::string_view address) {
  LogInfo("page opened: {}", address);
  opened.emplace_back(address);
}

}  // namespace tarnwick
