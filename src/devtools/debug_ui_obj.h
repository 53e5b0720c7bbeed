#pragma once

#include <chrono>

#include "engine/canvas/text.h"

namespace tarnwick {

/// The overlay of debug mode: the frame rate, by the real clock, and the number of the screen.
class DebugUIObj : public Component {
 public:
  void Describe(Description& d) override;

 private:
  void Awake() override;
  void Update(float seconds) override;

  void CountFrame();

  Ref<Text> m_DebugFPSText, m_DebugScreenText;
  int m_FrameCount = 0;
  std::chrono::steady_clock::time_point m_PrevTime = std::chrono::steady_clock::now();
};

}  // namespace tarnwick
