-- The hollows of the roof's pedestal: the shapes of the three things that it wants.
local palette = require "lib.palette"
local svg = require "lib.svg"

local circle, line, path = svg.circle, svg.line, svg.path
local STONE, HOLLOW = palette.cream, "#5A3A34"

local SHAPES = {
  cheese = {
    path("M-34 -2L14 -26Q32 -20 35 -4V24H-34Z", HOLLOW), line("M-34 -1L35 -4", STONE, 2),
    circle(-18, 11, 5, STONE), circle(3, 14, 4, STONE), circle(20, 8, 6.5, STONE), circle(12, -14, 3.5, STONE),
  },
  console = {
    path("M-28 -21H28Q39 -21 39 -10V10Q39 21 28 21H-28Q-39 21 -39 10V-10Q-39 -21 -28 -21Z", HOLLOW),
    svg.rect(-15, -14, 30, 26, STONE), line("M-33 0H-21M-27 -6V6", STONE, 3.5),
    circle(23, 4, 3.4, STONE), circle(31, -4, 3.4, STONE),
  },
  glasses = {
    circle(-19, 4, 14, svg.stroke(HOLLOW, 6)), circle(19, 4, 14, svg.stroke(HOLLOW, 6)),
    line("M-6 0Q0 -6 6 0M-33 0L-38 -16L-30 -20M33 0L38 -16L30 -20", HOLLOW, 5),
  },
}

local pictures = {}
for name, shape in pairs(SHAPES) do
  pictures["roof/" .. name] = svg.picture(100, 100, { svg.rect(0, 0, 100, 100, STONE), svg.at(50, 50, shape) }, 2)
end

return { pictures = pictures }
