#include "devtools/components.h"

#include "devtools/debug_buttons.h"
#include "devtools/debug_ui_obj.h"
#include "devtools/sheet/debug_sheet.h"
#include "devtools/test_skip_board.h"
#include "engine/scene/component_registry.h"

namespace tarnwick {

void AddDevtoolsComponents(ComponentRegistry& classes) {
  classes.Add<DebugUIObj, TestSkipBoard>();
  classes.Add<DebugSaveButton, DebugLoadButton, DispButtonAreaButton>();
  classes.Add<DebugSheet, DebugSheetController, ImGuiPointer>();
}

}  // namespace tarnwick
