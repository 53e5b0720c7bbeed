#include "devtools/sheet/log_console.h"

#include <imgui.h>

namespace tarnwick {
namespace {

constexpr size_t kLinesKept = 200;
/// By LogLevel.
constexpr ImU32 kInks[] = {IM_COL32(160, 160, 160, 255), IM_COL32_WHITE, IM_COL32(255, 210, 90, 255),
                           IM_COL32(255, 110, 100, 255)};

}  // namespace

void LogConsole::Compose() {
  ImGui::BeginChild("Lines");
  for (const Line& line : m_Lines) {
    ImGui::PushStyleColor(ImGuiCol_Text, kInks[static_cast<int>(line.level)]);
    ImGui::TextWrapped("%s", line.text.c_str());
    ImGui::PopStyleColor();
  }
  // It follows new lines, unless the reader has scrolled back.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
  ImGui::EndChild();
}

void LogConsole::Add(LogLevel level, std::string_view text) {
  if (m_Lines.size() == kLinesKept) m_Lines.pop_front();
  m_Lines.push_back({level, std::string(text)});
}

}  // namespace tarnwick
