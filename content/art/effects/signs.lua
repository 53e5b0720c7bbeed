-- The pictures of the story's effects, each drawn within 50 units of its middle.
local svg = require "lib.svg"

local SIZE, ZOOM = 112, 2

local function picture(body) return svg.picture(SIZE, SIZE, svg.at(SIZE / 2, SIZE / 2, body), ZOOM) end

-- A bold stroke with a dark edge inside a white one, which reads against any wall.
local function sticker(data, color, edge, width)
  return { svg.line(data, "#FFFFFF", width + 13), svg.line(data, edge, width + 6), svg.line(data, color, width) }
end

local HEART = "M0 42C-22 24 -44 8 -44 -14C-44 -42 -10 -46 0 -20C10 -46 44 -42 44 -14C44 8 22 24 0 42Z"
local NOTE_STEM = "M2 26V-38C8 -22 30 -24 28 -2"
local HOOK = "M-20 -20C-20 -46 22 -46 22 -21C22 -5 0 -7 0 10M0 37"
local FLAKE_ARM = "M0 0V-48M-13 -42L0 -30L13 -42M-9 -24L0 -15L9 -24"
local DOT = "h0.01"

local function note(style, width)
  return {
    svg.line(NOTE_STEM, style, 9 + width),
    svg.at(-12, 28, svg.ellipse(0, 0, 18 + width / 2, 13 + width / 2, style), 1, -20),
  }
end

local DRIP = "q5 8 0 16t0 16t0 16"
local DRIPS = "M-30 -40" .. DRIP .. "M0 -44" .. DRIP .. "t0 16t0 16M30 -38" .. DRIP .. "t0 16"

return {
  pictures = {
    ["effects/question"] = picture(sticker(HOOK .. DOT, "#58B8F0", "#22407A", 14)),
    ["effects/exclamation"] = picture {
      sticker("M-5 -37L0 10L5 -37ZM0 38" .. DOT, "#FFD23A", "#B4472F", 14),
      svg.mirror(sticker("M30 -22L42 -32M33 0H46", "#FFD23A", "#B4472F", 3)),
    },
    ["effects/anger"] = picture(svg.ring(4, sticker("M13 -40Q15 -15 40 -13", "#F0402C", "#8A1C14", 9))),
    ["effects/heart"] = picture {
      svg.path(HEART, svg.inked("#FF5E86", "#FFFFFF", 7)), svg.line("M-31 -12Q-31 -26 -19 -26", "#FFD0DC", 7),
    },
    ["effects/note"] = picture { note("#FFFFFF", 10), note("#FFAE22", 0) },
    ["effects/gloom"] = picture { svg.line(DRIPS, "#A8A0DC", 10), svg.line(DRIPS, "#3C3278", 6) },
    ["effects/snowflake"] = picture(svg.ring(6, svg.line(FLAKE_ARM, "#F0FAFF", 5))),
  },
}
