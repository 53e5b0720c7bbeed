-- Explains the colour board without words: a tap turns a piece, and a drag lays it on the board.
local C = require "lib.component"
local canvas = require "lib.canvas"
local palette = require "lib.palette"
local parts = require "ui.parts"
local theme = require "lib.theme"
local widgets = require "lib.widgets"

local CELL = 48
local BEFORE, AFTER = -150, 130
local TURNING, DRAGGING = 130, -70

local function cell(column, row, color)
  return canvas.image { color = color, size = CELL - 4, pos = { column * CELL, row * CELL } }
end

local function piece(x, y, rot)
  return canvas.group { pos = { x, y }, rot = rot, cell(-0.5, 0, palette.teal), cell(0.5, 0, theme.maroon) }
end

local grid = canvas.group { pos = { AFTER, DRAGGING } }
for index = 0, 15 do grid[#grid + 1] = cell(index % 4 - 1.5, index // 4 - 1.5, theme.faint) end

local board = parts.board {
  size = { 560, 520 }, C.ColorPartsSetumeiBoard {},
  piece(BEFORE, TURNING), widgets.arrow { pos = { -25, TURNING } }, piece(AFTER, TURNING, -90),
  widgets.hand { pos = { BEFORE, TURNING }, parts.blinking("HintTapImage", ".") },
  piece(BEFORE, DRAGGING), widgets.arrow { pos = { -35, DRAGGING } }, grid, piece(AFTER, DRAGGING + CELL / 2),
  widgets.hand { pos = { AFTER, DRAGGING + CELL / 2 } },
  parts.close_button(-256),
}

return { templates = { ["Board/ColorParts"] = board } }
