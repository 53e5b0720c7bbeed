-- A straight flight that starts at the origin and climbs towards +z: `scheme`, `width`, `rise` and `run` (of the whole
-- flight; a negative rise leads down), and `parapets`.
local materials = require "lib.materials"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local STEP_HEIGHT = 0.33

local function parapet(scheme, x, rise, run)
  local top = { { 0, 0.9 }, { run, rise + 0.9 } }
  return {
    shapes.extrusion {
      outline = { { 0, -0.4 }, top[1], top[2], { run, rise - 0.4 } }, depth = 0.3, bevel = 0.05, cell = 0.7,
      material = materials.stone(scheme.wall), pos = { x, 0, 0 }, rot = -90,
    },
    shapes.rod {
      from = { x, 0.92, 0 }, to = { x, rise + 0.92, run }, radius = 0.17, sides = 8,
      material = materials.paint(scheme.main),
    },
    shapes.block {
      size = { 0.48, 1.2, 0.48 }, bevel = 0.06, material = materials.stone(scheme.trim), pos = { x, 0, 0 },
    },
    shapes.ball { radius = 0.19, material = materials.BRASS, pos = { x, 1.35, 0 } },
  }
end

return function(options)
  local scheme, width, rise, run = options.scheme, options.width, options.rise, options.run
  local count, roll = math.ceil(math.abs(rise) / STEP_HEIGHT), random.new(run)
  local function step(index)
    return shapes.box {
      size = { width, STEP_HEIGHT * 2, run / count + 0.05 }, bevel = 0.05, worn = 1.12, cell = 0.6,
      material = materials.vary(materials.stone(scheme.trim), roll),
      pos = { 0, rise * index / count - STEP_HEIGHT, run * (index - 0.5) / count },
    }
  end
  return place.prop(options, {
    tables.times(count, step), options.parapets and place.mirror(parapet(scheme, width / 2 + 0.1, rise, run)) or false,
  })
end
