-- What the clues and locks of the basement agree on.
local tables = require "lib.tables"

local answers = {
  -- The shapes beside the slides' stops, from the nearest to the furthest.
  STOP_SHAPES = { "square", "circle", "triangle", "diamond", "cross" },
  SLIDE_LEVELS = { 2, 3, 4, 1, 2 },
  -- Clockwise from the top, as are the places of the ring of signs.
  DIAL_ANGLES = { 0, 60, 120, 180, -120, -60 },
  DIAL_STOPS = { 2, 5, 4 },
  RING_SIGNS = { "boat", "star", false, "eye", false, false },
}

answers.URN_SHAPES = tables.map(answers.SLIDE_LEVELS, function(level) return answers.STOP_SHAPES[level + 1] end)

for dial, sign in ipairs(require("scene.floor1.answers").STELE_SIGNS) do
  answers.RING_SIGNS[answers.DIAL_STOPS[dial] + 1] = sign
end

return answers
