-- The hint and answer boards. They show the room itself; lib.pages makes the page sets that they load.
local C = require "lib.component"
local canvas = require "lib.canvas"
local parts = require "ui.parts"
local theme = require "lib.theme"
local widgets = require "lib.widgets"

local function board(class, icon, phrase)
  return canvas.group {
    tag = class, C[class] { m_FloorImageObj = "Header/FloorImage" },
    canvas.image { name = "Blocker", color = "#00000000", takesTaps = true },
    parts.shade("bottom", 360),
    -- Above the page set, which may cover the room.
    canvas.canvas {
      name = "Header", order = 41,
      widgets.panel {
        name = "Plaque", size = { 280, 64 }, pos = { 0, 513 },
        widgets.icon { icon = icon, color = theme.lamp, size = 46, pos = { -98, 0 } },
        widgets.light_label {
          phrase = phrase, typeface = "serif", fontSize = 30, outline = 0, size = { 186, 52 }, pos = { 22, 0 },
        },
      },
      parts.floor_sign {},
    },
  }
end

return {
  templates = {
    ["Board/Hint"] = board("HintBoard", "hint", "hint.title"),
    ["Board/Answer"] = board("AnswerBoard", "answer", "hint.answer"),
  },
}
