-- The boards that show an item large. The parchment lies under the item camera's picture, and the veil under the
-- bar, which stays in reach.
local C = require "lib.component"
local canvas = require "lib.canvas"
local layers = require "lib.layers"
local parts = require "ui.parts"
local widgets = require "lib.widgets"

local SIZE, MIDDLE = { 604, 640 }, { 0, 25 }

local function zoom_board(class)
  return canvas.group {
    name = class, tag = "ZoomItemBoard", C[class] {},
    canvas.canvas {
      name = "Stage", order = layers.ORDER.zoom_board,
      widgets.backdrop {},
      widgets.board { size = SIZE, pos = MIDDLE, canvas.image { picture = "ui/inventory/sunburst", size = 540 } },
    },
    canvas.image { name = "BG", color = "#FFFFFF00", size = SIZE, pos = MIDDLE },
    canvas.image { name = "ItemImage", active = false, fit = "keep_aspect", size = 420, pos = MIDDLE },
    parts.button { name = "ItemButton", size = 520, pos = { 0, 45 } },
    parts.round_button { name = "CloseButton", icon = "close", pos = { 0, -290 } },
  }
end

return {
  templates = {
    ZoomItemCameraBoard = zoom_board "ZoomItemCameraBoard",
    ZoomItemBookBoard = zoom_board "ZoomItemBookBoard",
  },
}
