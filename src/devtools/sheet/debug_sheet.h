#pragma once

#include <functional>

#include "devtools/sheet/imgui_view.h"
#include "devtools/sheet/log_console.h"

namespace tarnwick {

/// A page of the debug sheet: a title, links to further pages, and perhaps widgets of its own.
struct SheetPage {
  struct Link {
    std::string label;
    std::function<SheetPage()> open;
  };

  std::string title;
  std::vector<Link> links;
  std::function<void()> body;
};

/// The debug menu: a stack of pages, open while its object is active.
class DebugSheet : public ImGuiView {
 public:
  void Describe(Description& d) override;

  SheetPage& InitialPage() { return m_Pages.front(); }
  const SheetPage& ShownPage() const { return m_Pages.back(); }

 private:
  void Compose() override;
  void ComposeHeader();

  std::vector<SheetPage> m_Pages{{"Debug Menu"}};
};

/// The game's own page, which leads to the log console.
struct DebugPage : SheetPage {
  explicit DebugPage(LogConsole& console);
};

/// Adds the game's page to the sheet. Both live as long as the overlay.
class DebugSheetController : public Component {
 public:
  void Describe(Description& d) override { d.Setting(FIELD(m_Sheet)); }

 private:
  void Start() override;

  Ref<DebugSheet> m_Sheet;
  LogConsole m_Console;
};

}  // namespace tarnwick
