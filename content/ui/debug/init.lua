-- What debug mode adds to the interface: the overlay with its sheet, and the checkpoint board.
local C = require "lib.component"
local canvas = require "lib.canvas"
local parts = require "ui.parts"
local theme = require "lib.theme"
local widgets = require "lib.widgets"

local OVERLAY_ORDER = 60
local COLUMNS, BUTTONS_ON_PAGE = 4, 32
local CELL = { 134, 92 }

local function figure(name, y)
  return widgets.light_label {
    name = name, fontSize = 22, align = "left", size = { 110, 28 }, anchor = "top_left", pivot = "top_left",
    pos = { 12, y },
  }
end

local overlay = canvas.group {
  name = "DebugUIObj", C.DebugUIObj {}, C.DebugSheetController { m_Sheet = "DebugUICanvas/DebugSheet" },
  canvas.canvas {
    name = "DebugUICanvas", order = OVERLAY_ORDER,
    figure("DebugFPSText", -14), figure("DebugScreenText", -42),
    canvas.button {
      name = "SheetButton", size = 72, anchor = "top_left", pivot = "top_left", pos = { 110, -6 },
      target = "../DebugSheet", onTap = "Show",
      widgets.light_label { text = "Debug", fontSize = 17 },
    },
    canvas.group {
      name = "DebugSheet", active = false, size = { 0, 640 }, stretch = "x", anchor = "bottom", pivot = "bottom",
      pos = { 0, 80 }, C.DebugSheet {}, C.ImGuiPointer {},
    },
  },
}

local function skip_button(number)
  local index = (number - 1) % BUTTONS_ON_PAGE
  return parts.button {
    name = "SkipButton" .. number, target = "../..", color = theme.maroon, size = { CELL[1] - 6, CELL[2] - 6 },
    pos = { (index % COLUMNS - (COLUMNS - 1) / 2) * CELL[1], 370 - index // COLUMNS * CELL[2] },
    widgets.light_label { name = "Number", text = tostring(number), fontSize = 15, size = { 60, 20 }, pos = { 0, 30 } },
    widgets.light_label { name = "Text", fontSize = 18, size = { 124, 58 }, pos = { 0, -10 } },
  }
end

local function page(number, turn_button, icon, x)
  local node = canvas.group {
    name = ("P%dObj"):format(number),
    parts.round_button { name = turn_button, icon = icon, target = "../..", pos = { x, -385 } },
  }
  for index = 1, BUTTONS_ON_PAGE do node[#node + 1] = skip_button((number - 1) * BUTTONS_ON_PAGE + index) end
  return node
end

local skip_board = parts.board {
  size = { 628, 950 },
  C.TestSkipBoard { m_CloseImageObj = "CloseButton/CloseImage", m_P1Obj = "P1Obj", m_P2Obj = "P2Obj" },
  page(1, "NextP2Button", "right", 210), page(2, "BackP1Button", "left", -210),
  parts.close_button(-471),
}

return { templates = { ["Debug/Overlay"] = overlay, ["Board/TestSkip"] = skip_board } }
