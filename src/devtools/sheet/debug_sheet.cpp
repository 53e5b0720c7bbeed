#include "devtools/sheet/debug_sheet.h"

#include <imgui.h>

namespace tarnwick {
namespace {

const ImVec2 kHeaderButtonSize{120, 64};
const ImVec2 kLinkSize{-1, 72};

}  // namespace

void DebugSheet::Describe(Description& d) {
  ImGuiView::Describe(d);
  d.Message("Show", [this] { Self().SetActive(true); });
}

void DebugSheet::Compose() {
  ComposeHeader();
  const SheetPage page = ShownPage();  // A copy, since a link adds to the stack.
  for (const SheetPage::Link& link : page.links) {
    if (ImGui::Button(link.label.c_str(), kLinkSize)) m_Pages.push_back(link.open());
  }
  if (page.body) page.body();
}

void DebugSheet::ComposeHeader() {
  const bool isInitial = m_Pages.size() == 1;
  if (ImGui::Button(isInitial ? "Close" : "Back", kHeaderButtonSize)) {
    isInitial ? Self().SetActive(false) : m_Pages.pop_back();
  }
  ImGui::SameLine();
  ImGui::TextUnformatted(ShownPage().title.c_str());
  ImGui::Separator();
}

DebugPage::DebugPage(LogConsole& console) : SheetPage{"Debug Page"} {
  SheetPage consolePage{.title = LogConsole::kName, .body = [&console] { console.Compose(); }};
  links.push_back({LogConsole::kName, [consolePage] { return consolePage; }});
}

void DebugSheetController::Start() {
  m_Sheet->InitialPage().links.push_back({"DebugPage", [this] { return DebugPage(m_Console); }});
}

}  // namespace tarnwick
