-- Vases and baskets that only dress a room. They are never bare and plain, as the pots that can be taken are: they
-- have handles, a lid or something in them. `glaze` is "clay", "teal", "cream", "lapis" or "green".
local materials = require "lib.materials"
local palette = require "lib.palette"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local vessels = {}

local BODY_COLORS = { clay = palette.clay, teal = "#2F9C9A", cream = "#ECD6A8", lapis = "#34589A", green = "#56926A" }

local function body(profile, glaze)
  local shine = (glaze == "teal" or glaze == "lapis") and 0.8 or 0.2
  return shapes.lathe {
    profile = profile, smooth = true, sides = 18, material = materials.picture("pottery/" .. glaze, shine),
  }
end

local function handle(path, glaze)
  return shapes.tube { path = path, radius = 0.04, material = materials.paint(BODY_COLORS[glaze]) }
end

-- 1.47 tall, with two handles.
function vessels.amphora(options)
  local glaze = options.glaze or "clay"
  return place.prop(options, {
    body({
      { 0.2, 0 }, { 0.25, 0.08 }, { 0.42, 0.45 }, { 0.47, 0.8 }, { 0.33, 1.08 }, { 0.19, 1.2 }, { 0.2, 1.36 },
      { 0.27, 1.45 },
      { 0.21, 1.47 }, { 0.14, 1.25 }, { 0, 1.15 },
    }, glaze),
    place.mirror(handle({ { 0.19, 1.3, 0 }, { 0.38, 1.33, 0 }, { 0.47, 1.15, 0 }, { 0.41, 0.93, 0 } }, glaze)),
  })
end

-- 1.1 tall, with a spout and one handle.
function vessels.ewer(options)
  local glaze = options.glaze or "teal"
  return place.prop(options, {
    body({
      { 0.2, 0 }, { 0.17, 0.08 }, { 0.34, 0.32 }, { 0.33, 0.58 }, { 0.13, 0.82 }, { 0.17, 1.08 }, { 0.11, 1.06 },
      { 0, 0.9 },
    }, glaze),
    handle({ { 0.14, 0.98, 0 }, { 0.38, 0.98, 0 }, { 0.48, 0.72, 0 }, { 0.33, 0.48, 0 } }, glaze),
    shapes.tube {
      path = { { -0.28, 0.42, 0 }, { -0.44, 0.56, 0 }, { -0.47, 0.82, 0 }, { -0.58, 0.94, 0 } },
      radius = { 0.075, 0.035 }, material = materials.BRASS,
    },
  })
end

-- A wide tub of earth, 0.7 tall.
function vessels.planter(options)
  return place.prop(options, {
    body({
      { 0.32, 0 }, { 0.34, 0.08 }, { 0.5, 0.34 }, { 0.52, 0.58 }, { 0.59, 0.68 }, { 0.52, 0.71 }, { 0.46, 0.58 },
    }, options.glaze or "cream"),
    shapes.disc {
      radius = 0.49, sides = 12, material = materials.stone "#5A3C28", pos = { 0, 0.6, 0 }, rot = shapes.FACE_UP,
    },
  })
end

-- A heap of `color` fruit around the origin.
local function fruit(color, radius)
  local roll = random.new(5)
  return tables.times(8, function(index)
    local pos = vector.polar(index * 137.5, radius * math.sqrt((index - 1) / 7), 0.16 - index * 0.02)
    return shapes.ball {
      radius = 0.125, sides = 8, material = materials.vary(materials.paint(color), roll, 0.16), pos = pos,
    }
  end)
end

-- 0.6 tall; heaped with `fruit` (a colour), or else lidded.
function vessels.basket(options)
  local wicker, cane = materials.picture "pottery/wicker", materials.matte "#B88C50"
  return place.prop(options, {
    shapes.lathe {
      profile = { { 0.28, 0 }, { 0.42, 0.18 }, { 0.46, 0.42 }, { 0.42, 0.58 }, { 0, 0.5 } }, smooth = true,
      material = wicker,
    },
    shapes.torus { radius = 0.42, thickness = 0.04, steps = 5, material = cane, pos = { 0, 0.58, 0 } },
    options.fruit and place.at({ 0, 0.6, 0 }, fruit(options.fruit, 0.28)) or {
      shapes.lathe {
        profile = { { 0.42, 0.6 }, { 0.3, 0.74 }, { 0.1, 0.84 }, { 0, 0.86 } }, smooth = true, material = wicker,
      },
      shapes.ball { radius = 0.07, sides = 8, material = cane, pos = { 0, 0.9, 0 } },
    },
  })
end

-- A footed brass dish of `fruit`, 0.5 tall.
function vessels.dish(options)
  local profile = { { 0.2, 0 }, { 0.07, 0.08 }, { 0.12, 0.17 }, { 0.36, 0.24 }, { 0.44, 0.34 }, { 0, 0.28 } }
  return place.prop(options, {
    shapes.lathe { profile = profile, smooth = true, material = materials.BRASS },
    place.at({ 0, 0.38, 0 }, fruit(options.fruit or palette.coral, 0.25)),
  })
end

return vessels
