-- Things that hold a fire. Each says where its flame belongs; the flame itself is models.effects.flame.
local materials = require "lib.materials"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local BRASS, BRONZE = materials.BRASS, materials.BRONZE

local fire = {}

local function coals(rim, is_lit)
  local roll = random.new(2)
  return tables.times(11, function(index)
    local material = is_lit and index % 3 > 0 and materials.glow("#FF6A1C", roll(0.7, 2)) or materials.vary(
      materials.SOOT, roll, 0.4
    )
    local pos = vector.polar(index * 137.5, 0.125 * math.sqrt(index), rim - 0.06)
    return shapes.ball {
      radius = { roll(0.1, 0.14), 0.09, roll(0.1, 0.14) }, sides = 6, material = material, pos = pos, rot = index * 50,
    }
  end)
end

-- A bowl 1.2 across on three legs. Its crystal and its flame belong at { 0, `height`, 0 }. `lit` makes the coals glow;
-- `band` is the enamel's colour.
function fire.brazier(options)
  local rim = (options.height or 1.8) - 0.04
  local enamel = options.band and materials.paint(options.band) or materials.TEAL
  local leg = {
    shapes.tube {
      path = {
        { 0, rim - 0.1, 0.66 }, { 0, rim - 0.28, 0.6 }, { 0, rim * 0.64, 0.38 }, { 0, rim * 0.37, 0.27 },
        { 0, 0.26, 0.42 }, { 0, 0.08, 0.56 },
      },
      radius = { 0.045, 0.065 }, material = BRONZE,
    },
    shapes.ball { radius = { 0.11, 0.08, 0.14 }, sides = 8, material = BRASS, pos = { 0, 0.075, 0.58 } },
    shapes.ball { radius = 0.08, sides = 8, material = BRASS, pos = { 0, rim - 0.06, 0.66 } },
  }
  local bowl = {
    pos = { 0, rim, 0 },
    shapes.lathe {
      profile = {
        { 0, -0.48 }, { 0.26, -0.44 }, { 0.48, -0.26 }, { 0.58, -0.01 }, { 0.53, 0 }, { 0.42, -0.1 }, { 0, -0.14 },
      },
      smooth = true, sides = 20, material = BRONZE,
    },
    shapes.torus { radius = 0.57, thickness = 0.05, sides = 22, material = BRASS },
    shapes.torus { radius = 0.51, thickness = 0.032, sides = 20, steps = 4, material = enamel, pos = { 0, -0.2, 0 } },
    shapes.ball { radius = { 0.09, 0.14, 0.09 }, sides = 8, material = BRASS, pos = { 0, -0.54, 0 } },
  }
  return place.prop(options, {
    bowl, coals(rim, options.lit), place.ring(3, leg),
    shapes.torus { radius = 0.26, thickness = 0.035, steps = 5, material = BRASS, pos = { 0, rim * 0.37, 0 } },
  })
end

local function oil_bowl()
  local brass = materials.shadowless(BRASS)
  return {
    shapes.lathe {
      profile = { { 0, -0.3 }, { 0.06, -0.22 }, { 0.23, -0.14 }, { 0.32, 0 }, { 0.28, 0.02 }, { 0, -0.05 } },
      smooth = true, sides = 14, material = brass,
    },
    shapes.torus {
      radius = 0.295, thickness = 0.03, sides = 14, steps = 4, material = materials.shadowless(materials.TEAL),
      pos = { 0, -0.05, 0 },
    },
  }
end

-- An oil lamp on chains that reach `drop` upwards. A flame of size 0.35 belongs at the origin.
function fire.hanging_lamp(options)
  local chain = materials.shadowless(BRONZE)
  local knot = { 0, 0.85, 0 }
  return place.prop(options, {
    oil_bowl(),
    place.ring(3, shapes.rod {
      from = { 0, 0, 0.29 }, to = knot, radius = 0.012, sides = 4, open = true, material = chain,
    }, 20),
    shapes.rod {
      from = knot, to = { 0, options.drop or 1.3, 0 }, radius = 0.02, sides = 4, open = true, material = chain,
    },
    shapes.ball { radius = 0.055, sides = 6, material = chain, pos = knot },
  })
end

fire.SCONCE_FLAME = { 0, 0.3, -0.5 }

-- An oil lamp on a wall bracket. A flame of size 0.35 belongs at SCONCE_FLAME.
function fire.sconce(options)
  return place.prop(options, {
    shapes.ball { radius = { 0.17, 0.34, 0.07 }, material = BRONZE, pos = { 0, -0.2, 0 } },
    shapes.ball { radius = 0.07, sides = 8, material = materials.TEAL, pos = { 0, -0.04, -0.05 } },
    shapes.tube {
      path = { { 0, -0.3, 0 }, { 0, -0.36, -0.24 }, { 0, -0.22, -0.46 }, { 0, 0.05, -0.5 } }, radius = 0.04,
      material = BRASS,
    },
    place.at(fire.SCONCE_FLAME, oil_bowl()),
  })
end

return fire
