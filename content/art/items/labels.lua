-- What is painted, printed or engraved on the other items.
local answers = require "models.items.answers"
local motifs = require "art.motifs"
local palette = require "lib.palette"
local svg = require "lib.svg"
local things = require "art.things"

local PAPER, INK = "#F8DEA8", palette.ink

local scroll = svg.picture(640, 300, {
  svg.rect(0, 0, 640, 300, PAPER), svg.noise(640, 300, { frequency = 0.02, color = "#C8A060", opacity = 0.25 }),
  motifs.zigzag(28, 640, 20, "#5A54B8", 4), motifs.zigzag(272, 640, 20, "#5A54B8", 4),
  svg.row(6, 70, 128, 100, function(i) return svg.at(0, 0, things.draw(answers.SCROLL[i]), 1.02) end),
  svg.line("M70 216H570", "#B08A5A", 4),
  svg.row(6, 70, 216, 100, svg.circle(0, 0, 22, svg.inked("#F2C25A", "#8A5420", 4))),
}, 1.6)

local key_back = svg.picture(200, 110, {
  svg.rect(0, 0, 200, 110, "#2A2466"), svg.text(100, 55, 84, answers.KEY_CODE, "#FFE9A0"),
}, 2)

-- Stairs, growing dots and a snake, one above another.
local DRAWINGS = {
  svg.path("M-48 16V8H-24V0H0V-8H24V-16H48V16Z", INK),
  svg.times(4, function(i) return svg.circle(-62 + i * 17 + i * i * 2, 0, 2 + i * 2.6, INK) end),
  {
    svg.line("M-48 6Q-37 -14 -25 1T0 1T25 1T40 -6", INK, 7), svg.ellipse(43, -7, 9, 6.5, INK),
    svg.circle(45, -9, 1.8, PAPER),
  },
}
local pot_drawings = svg.picture(130, 130, {
  svg.rect(0, 0, 130, 130, PAPER), svg.times(3, function(i) return svg.at(65, i * 41 - 17, DRAWINGS[i]) end),
}, 3)

local milk = svg.picture(400, 120, {
  svg.rect(0, 0, 400, 120, "#4A8CD0"), svg.line("M0 10H400M0 110H400", palette.white, 5),
  svg.at(200, 62, {
    svg.mirror {
      svg.path("M14 -28Q30 -30 28 -44Q22 -36 10 -36Z", palette.gold), svg.ellipse(34, -18, 13, 7, palette.white),
    },
    svg.ellipse(0, -6, 27, 30, palette.white), svg.path("M4 -35Q28 -30 26 -4Q6 -2 4 -35Z", "#8A8490"),
    svg.ellipse(0, 18, 29, 18, palette.pink),
    svg.mirror { svg.circle(12, -12, 4, INK), svg.circle(11, 17, 3.5, "#9A3A54") },
  }),
}, 2)

local mix = svg.picture(200, 260, {
  svg.rect(0, 0, 200, 260, "#D9503C"), svg.row(5, 20, 0, 40, svg.circle(0, 14, 20, PAPER)),
  svg.rect(0, 0, 200, 14, PAPER), svg.circle(100, 140, 80, svg.inked(PAPER, palette.gold, 7)),
  svg.ellipse(100, 176, 64, 16, svg.inked("#FFFFFF", palette.lapis, 4)),
  svg.times(3, function(i) return svg.rect(50, 178 - i * 22, 100, 24, svg.inked("#F4C870", "#B06A28", 4), 12) end),
  svg.path("M60 110H140Q142 124 126 124V140Q120 148 114 140V126H86V132Q80 140 74 132V124Q58 124 60 110Z", "#A85016"),
  svg.rect(86, 94, 28, 17, "#FFE25A", 4), svg.line("M50 242H150", palette.gold, 7),
}, 2)

-- A mouse on its way to a cheese.
local screen = svg.picture(32, 22, {
  svg.rect(0, 0, 32, 22, "#9CDCF8"), svg.path("M0 18H32V22H0ZM17 11H29V13H17Z", "#4CA850"),
  svg.path("M3 3H9V2H6V1H4V2H2V4H10V3Z", "#FFFFFF"),
  svg.path("M6 18V13H4V10H7V12H9V10H12V13H11V14H13V16H11V18Z", "#E8608C"),
  svg.path("M20 11V9H22V8H24V7H27V11Z", "#FFC828"),
}, 8)

return {
  pictures = {
    ["items/scroll"] = scroll, ["items/key_back"] = key_back, ["items/pot_drawings"] = pot_drawings,
    ["items/milk"] = milk,
    ["items/mix"] = mix, ["items/screen"] = screen,
  },
}
