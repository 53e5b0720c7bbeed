#include "app/windowed_game.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "app/game.h"
#include "app/machine.h"
#include "app/window_display.h"
#include "platform/heap.h"
#include "platform/mixer_audio.h"
#include "platform/png.h"
#include "platform/system_browser.h"
#include "platform/system_clock.h"

namespace tarnwick {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kFramePeriod = SteadyClock::duration(std::chrono::seconds(1)) / kFramesPerSecond;

/// Holds the frames to their rate, whether or not the display does.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and gives the seconds since the last.
  float AwaitFrame() {
    // A late frame is not made up for by hurrying the next ones.
    const auto due = std::max(m_Last + kFramePeriod, SteadyClock::now());
    std::this_thread::sleep_until(due);
    return std::chrono::duration<float>(due - std::exchange(m_Last, due)).count();
  }

 private:
  SteadyClock::time_point m_Last = SteadyClock::now();
};

/// Gives back now and then what loading has left over, but only at rest, where a late frame does not show.
class Housekeeper {
 public:
  void AfterFrame(const World& world) {
    if (world.Time() < m_Due || world.IsBusy()) return;
    ReturnFreedMemory();
    m_Due = world.Time() + kSecondsBetweenRounds;
  }

 private:
  static constexpr double kSecondsBetweenRounds = 10;

  double m_Due = 0;
};

void RunFrames(Window& window, World& world) {
  Housekeeper housekeeper;
  for (FramePacer pacer;;) {
    const float seconds = pacer.AwaitFrame();
    if (!window.PumpEvents([&](const PointerEvent& event) { world.QueuePointer(event); })) return;
    world.RunFrame(seconds);
    housekeeper.AfterFrame(world);
  }
}

}  // namespace

void PlayInWindow(const Launch& launch) {
  KeepHeapTight();
  Window window(launch.size);
  if (const auto icon = LoadPng(launch.assets / "pictures/icon.png")) window.SetIcon(*icon);
  Machine machine(launch, launch.data.empty() ? UserDataFolder() : launch.data);
  WindowDisplay display(window, launch.assets);
  const std::unique_ptr<Audio> audio = OpenMixerAudio(launch.assets / "sound");
  SystemBrowser browser(launch.content);
  SystemClock clock;
  Game game(machine.With(display, *audio, browser, clock), launch);
  RunFrames(window, game.GetWorld());
}

}  // namespace tarnwick
