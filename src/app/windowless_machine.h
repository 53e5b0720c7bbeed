#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/machine.h"
#include "app/windowless_display.h"
#include "platform/silent_audio.h"

namespace tarnwick {

/// The real services, but no window, loudspeaker or browser, and a clock that stands still.
class WindowlessMachine {
 public:
  static constexpr Size kDefaultSize{540, 960};

  /// Without a data folder it takes a temporary one.
  explicit WindowlessMachine(const Launch& launch);

  Services GetServices() { return m_Machine.With(m_Display, m_Audio, m_Browser, m_Clock); }
  WindowlessDisplay& GetDisplay() { return m_Display; }
  const std::vector<std::string>& OpenedPages() const { return m_Browser.opened; }

 private:
  struct RecordingBrowser : Browser {
    void Open(std::string_view address) override;

    std::vector<std::string> opened;
  };

  struct StoppedClock : Clock {
    TimeOfDay LocalTime() const override { return {.hour = 10, .minute = 8}; }
  };

  std::optional<TemporaryFolder> m_TemporaryData;
  Machine m_Machine;
  WindowlessDisplay m_Display;
  SilentAudio m_Audio;
  RecordingBrowser m_Browser;
  StoppedClock m_Clock;
};

}  // namespace tarnwick
