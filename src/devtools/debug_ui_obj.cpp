#include "devtools/debug_ui_obj.h"

#include <fmt/core.h>

#include "core/state/game_record.h"

namespace tarnwick {
namespace {

constexpr char kFpsText[] = "DebugUICanvas/DebugFPSText";
constexpr char kScreenText[] = "DebugUICanvas/DebugScreenText";
constexpr float kRefreshSeconds = 0.5f;

}  // namespace

void DebugUIObj::Describe(Description& d) {
  d.FindsChild(kFpsText);
  d.FindsChild(kScreenText);
}

void DebugUIObj::Awake() {
  m_DebugFPSText = Find(kFpsText)->Get<Text>();
  m_DebugScreenText = Find(kScreenText)->Get<Text>();
}

void DebugUIObj::Update(float) {
  CountFrame();
  m_DebugScreenText->SetText(std::to_string(GameRecord::nowScreenNo));
}

void DebugUIObj::CountFrame() {
  ++m_FrameCount;
  const auto now = std::chrono::steady_clock::now();
  const float elapsed = std::chrono::duration<float>(now - m_PrevTime).count();
  if (elapsed < kRefreshSeconds) return;
  m_DebugFPSText->SetText(fmt::format("{:.2f}", m_FrameCount / elapsed));
  m_FrameCount = 0;
  m_PrevTime = now;
}

}  // namespace tarnwick
