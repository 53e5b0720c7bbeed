-- Six of the magician's things, as on his scroll. Each fills about -45 to 45 both ways around the origin.
local svg = require "lib.svg"

local path, line, circle, rect = svg.path, svg.line, svg.circle, svg.rect
local INK, GOLD, WOOD = "#4A2A1E", "#F6C44C", "#96602F"

local function inked(fill) return svg.inked(fill, INK, 3.5) end
local function stick(data, width) return { line(data, INK, width + 6), line(data, WOOD, width) } end

local DRAWINGS = {
  hat = {
    svg.ellipse(0, 28, 44, 12, inked("#4A46A4")),
    path("M-24 26Q-16 -14 2 -38Q18 -48 32 -26Q18 -30 14 -22L24 26Q0 36 -24 26Z", inked("#5A54B8")),
    path("M-21 14Q0 22 21 14L24 26Q0 36 -24 26Z", inked("#C8463C")), circle(-1, -4, 5, GOLD),
  },
  rod = { stick("M-14 44L2 -6C30 -8 30 -44 6 -42C-6 -41 -12 -32 -11 -24", 6), circle(6, -24, 10, inked("#6CCBFF")) },
  broom = {
    stick("M32 -42L-2 4", 5), path("M-10 -2L8 11Q6 34 -10 46Q-30 40 -42 22Q-32 2 -10 -2Z", inked("#E6B85C")),
    line("M-10 12L-28 28M-3 17L-15 38", INK, 2.5), line("M-11 0L7 13", "#C8463C", 7),
  },
  candle = {
    rect(-12, -12, 24, 46, inked("#FFF8EE"), 3), path("M-30 32H30Q26 44 0 44Q-26 44 -30 32Z", inked(GOLD)),
    path("M0 -46C14 -30 12 -16 0 -16C-12 -16 -14 -30 0 -46Z", inked("#FF9A16")),
  },
  potion = {
    path("M-9 -30V-12A29 29 0 1 0 9 -12V-30Z", inked("#E4F4F0")), path("M-24 10H24A25 25 0 1 1 -24 10Z", "#3FA860"),
    rect(-12, -44, 24, 14, inked(WOOD), 4), circle(-7, 24, 4, "#C8F0D0"), circle(8, 18, 3, "#C8F0D0"),
  },
  book = {
    rect(-28, -32, 60, 72, inked("#FFF8EE"), 5), rect(-32, -40, 62, 70, inked("#B4472F"), 5),
    line("M-20 -39V29", INK, 3), path("M5 -22L17 -5L5 12L-7 -5Z", GOLD),
  },
}

return { draw = function(name) return svg.join(assert(DRAWINGS[name], "unknown thing " .. name)) end }
