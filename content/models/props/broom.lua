-- The flying broom, along z: its handle reaches to 1.5 and its bristles back to -1.25.
local effect = require "models.effects.effect"
local materials = require "lib.materials"
local palette = require "lib.palette"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local STRAW = materials.paint("#E6B85C", 0.1)
local NECK = -0.3
local TRAIL = {
  shape = "star", rate = 55, life = { 0.6, 1.3 }, area = 0.2, velocity = { 0, 0, -0.5 }, scatter = 0.2,
  size = { 0.12, 0.34 }, sizes = effect.POP, spin = { -60, 60 }, colors = { "#FFFFFF", palette.gold, palette.gold },
  additive = 0.5, inWorld = true,
}

-- A bundle of straw that swells behind its binding and frays at the end.
local function bristles()
  local roll = random.new(4)
  local function straw(spread)
    return function()
      local length = roll(0.82, 0.98)
      local path = {
        { 0, 0.05 * spread, 0.06 }, { 0, 0.09 * spread, -0.12 }, { 0, 0.2 * spread, -0.42 },
        { 0, roll(0.14, 0.22) * spread, -length },
      }
      return shapes.tube {
        path = path, radius = { 0.03, 0.05, 0.045, 0.012 }, sides = 5, material = materials.vary(STRAW, roll, 0.2),
      }
    end
  end
  local function band(z, radius, material)
    return shapes.torus {
      radius = radius, thickness = 0.024, sides = 14, pos = { 0, 0, z }, rot = shapes.AXIS_FRONT, material = material,
    }
  end
  return { pos = { 0, 0, NECK },
    place.dial(16, straw(1)), place.dial(7, straw(0.5)),
    band(-0.02, 0.095, materials.RED), band(-0.07, 0.108, materials.BRASS), band(-0.12, 0.125, materials.RED),
  }
end

-- A little lantern on the handle's curled tip.
local function lantern()
  return { pos = { 0, -0.1, 1.52 },
    shapes.rod { from = { 0, 0.08, 0 }, to = { 0, 0.27, 0 }, radius = 0.007, material = materials.BRASS },
    shapes.cylinder {
      radius = 0.07, top = 0.015, height = 0.045, pos = { 0, 0.055, 0 }, sides = 8, material = materials.BRASS,
    },
    shapes.ball { radius = { 0.058, 0.07, 0.058 }, material = materials.glow("#FFD070", 2.2) },
    shapes.cylinder { radius = 0.045, height = 0.02, pos = { 0, -0.075, 0 }, sides = 8, material = materials.BRASS },
  }
end

-- `flying` gives it a trail of stars.
return function(options)
  local handle = {
    { 0, 0, NECK - 0.2 }, { 0, -0.01, 0.3 }, { 0, 0, 0.9 }, { 0, 0.04, 1.3 }, { 0, 0.16, 1.5 }, { 0, 0.24, 1.46 },
  }
  return place.prop(options, {
    shapes.tube {
      path = handle, radius = { 0.045, 0.05, 0.045, 0.04, 0.028 }, sides = 8,
      material = materials.paint(palette.wood, 0.2),
    },
    tables.map({ 1.2, 1.25 }, function(z)
      return shapes.torus {
        radius = 0.044, thickness = 0.012, sides = 10, pos = { 0, 0.024, z }, rot = shapes.AXIS_FRONT,
        material = materials.BRASS,
      }
    end),
    bristles(), lantern(),
    options.flying and effect.stream({ pos = { 0, 0, -1.2 } }, "Trail", { TRAIL }) or false,
  })
end
