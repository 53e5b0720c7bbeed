-- The clues of the basement, and the faces of its locks.
local answers = require "scene.basement.answers"
local palette = require "lib.palette"
local signs = require "art.signs"
local svg = require "lib.svg"

local circle, line, path = svg.circle, svg.line, svg.path
local NIGHT, EMBER = "#1C1830", "#FFD98A"

local SHAPES = {
  square = "M-24 -24H24V24H-24Z", circle = "M-27 0A27 27 0 1 0 27 0A27 27 0 1 0 -27 0",
  triangle = "M0 -33L31 21H-31Z", diamond = "M0 -36L22 0L0 36L-22 0Z",
  cross = "M-10 -31H10V-10H31V10H10V31H-10V10H-31V-10H-10Z",
}

local function medallion(ground, body)
  return svg.picture(100, 100, { svg.rect(0, 0, 100, 100, ground), svg.at(50, 50, body) }, 2.5)
end

-- The lower lip of the cut catches the light.
local function cut(shape)
  return medallion(palette.cream, { svg.at(0, 3, path(shape, palette.white)), path(shape, "#2A1A2E") })
end

-- Six ways to point, on the dials and in the middle of the ring alike.
local SIX_POINTS = svg.ring(6, path("M0 -49L6 -38H-6Z", palette.gold))

-- A torch, struck out: what the ring needs.
local NO_TORCH = {
  svg.at(0, 2, {
    line("M0 -4V22", palette.cream, 5), path("M-8 -7H8L4 1H-4Z", palette.gold),
    path("M0 -30C10 -18 10 -9 0 -8C-10 -9 -10 -16 -4 -21Q-1 -24 0 -30Z", "#FF9A2C"),
  }),
  circle(0, 0, 31, svg.stroke("#E0503A", 4)), line("M-22 -22L22 22", "#E0503A", 4),
}

local pictures = {
  ["clues/basement/hub"] = medallion(palette.night, { SIX_POINTS, NO_TORCH }),
  ["clues/basement/dial"] = medallion(palette.night, { SIX_POINTS, circle(0, 0, 36, svg.stroke(palette.gold, 1.5)) }),
}
for name, shape in pairs(SHAPES) do pictures["clues/basement/" .. name] = cut(shape) end
for place, sign in ipairs(answers.RING_SIGNS) do
  pictures["clues/basement/sign" .. place] = medallion(NIGHT, svg.at(0, 0, signs.draw(sign, EMBER, NIGHT), 0.84))
end
for dial = 1, #answers.DIAL_STOPS do
  pictures["clues/basement/number" .. dial] = medallion(palette.cream, svg.text(0, 0, 84, dial, palette.ink))
end

return { pictures = pictures }
