-- The six pots, standing on y = 0. Those of one shape have one glaze, since they may change places.
local answers = require "models.items.answers"
local materials = require "lib.materials"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local GLAZES = { round = "#D9603C", tall = "#3A62C0", gourd = "#8CD0A8" }
-- How far up the outline, from 0 to 1, the gold bands lie.
local BANDS = { round = { 0.04, 0.8 }, tall = { 0.04, 0.32, 0.48, 0.8 }, gourd = { 0.04, 0.25, 0.5 } }
local ZOOM = 1.6

local function band(profile, along, thickness)
  local radius, y = table.unpack(vector.along(profile, along))
  return shapes.torus {
    radius = radius, thickness = thickness, sides = 28, pos = { 0, y, 0 }, material = materials.BRASS,
  }
end

-- The panel with three drawings on the round pot's belly.
local function drawings(profile)
  local function point(u, v)
    local radius, y = table.unpack(vector.along(profile, vector.mix(0.16, 0.63, v)))
    return vector.polar(180 + 92 * (0.5 - u), radius + 0.008, y)
  end
  return shapes.surface { cells = { 10, 10 }, point = point, material = materials.picture("items/pot_drawings", 0.2) }
end

local function pot(shape)
  local profile = answers.POT_PROFILES[shape]
  local lip, height = table.unpack(profile[#profile])
  local function model()
    return {
      shapes.lathe {
        profile = profile, smooth = true, steps = 4, sides = 28, material = materials.paint(GLAZES[shape], 0.9),
      },
      shapes.lathe {
        profile = { { lip, height }, { lip * 0.5, height - 0.05 }, { 0, height - 0.05 } }, material = materials.SOOT,
      },
      band(profile, 1, 0.028), tables.map(BANDS[shape], function(along) return band(profile, along, 0.016) end),
      shape == "round" and drawings(profile),
    }
  end
  local scale = shape == "round" and ZOOM * 1.15 or ZOOM
  return {
    model = model, zoom = { pos = { 0, -height * scale / 2, 0 }, rot = { -8, 0, 0 }, scale = scale },
    portrait = { rot = { 0, 0, 0 } },
  }
end

local items = {}
for number, shape in pairs(answers.POT_SHAPES) do items[number] = pot(shape) end

return { items = items }
