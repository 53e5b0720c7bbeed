-- The six stands in the library's north recess, with the outlines of the pots behind them and a hatch below.
local C = require "lib.component"
local materials = require "lib.materials"
local place = require "lib.place"
local plan = require "models.tower.plan"
local props = require "scene.shelf.props"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local box, block, BRASS = shapes.box, shapes.block, materials.BRASS
local storey = plan.storey "floor3"
local scheme = storey.scheme

local MIDDLE_X, SPACING, Z, TOP = 0.0198, 0.6932, 11.36035, 0.8224
local WIDTH, COUNTER, FRONT, BACK = 4.76, 0.74, -0.42, 0.4 -- About the row of stands.
local HATCH = { 1.1, 0.52 }
local FIRST_POT, PANCAKE_MIX = 19, 25

local stands = { COUNT = 6 }

-- A point above a stand; 3.5 is the middle of the row.
function stands.point(stand, up, back)
  return { MIDDLE_X + (stand - 3.5) * SPACING, storey.floor + TOP + up, Z + (back or 0) }
end

stands.HATCH = stands.point(3.5, -0.48, FRONT)

local function stand()
  return {
    shapes.lathe {
      profile = { { 0.3, 0 }, { 0.3, 0.025 }, { 0.26, 0.045 }, { 0.28, TOP - COUNTER }, { 0, TOP - COUNTER } },
      sides = 24, material = materials.paint(scheme.accent), pos = { 0, COUNTER, 0 },
    },
    shapes.torus { radius = 0.275, thickness = 0.018, sides = 20, steps = 4, material = BRASS, pos = { 0, TOP, 0 } },
  }
end

-- Solid on either side of the hatch's hollow.
local function counter()
  local side, depth, middle = (WIDTH - HATCH[1]) / 2, BACK - FRONT, (BACK + FRONT) / 2
  local x = (HATCH[1] + side) / 2
  local function slab(y, height, out, color)
    return block {
      size = { WIDTH, height, depth + 2 * out }, bevel = 0.03, cell = 0.3, worn = 1.12,
      material = materials.stone(color),
      pos = { 0, y, middle },
    }
  end
  return {
    slab(0, 0.1, 0.05, scheme.wall), slab(COUNTER - 0.12, 0.12, 0.06, scheme.trim),
    place.row(2, 2 * x, {
      block {
        size = { side, COUNTER, depth - 0.02 }, cell = 0.25, material = materials.stone(scheme.main),
        pos = { 0, -0.01, middle },
      },
      shapes.panel {
        size = { side - 0.24, 0.32 }, uv = { 0, 0, 0.6, 1 }, material = materials.picture "ornament/floor3/band",
        pos = { 0, 0.36, FRONT },
      },
    }),
    block { size = { HATCH[1], HATCH[2], 0.1 }, material = materials.stone(scheme.trim), pos = { 0, 0.1, 0.05 } },
  }
end

-- The painted screen behind the stands.
local function backdrop()
  local trim = materials.stone(scheme.trim)
  local function rail(y)
    return box { size = { WIDTH, 0.12, 0.14 }, bevel = 0.035, material = trim, pos = { 0, y, BACK } }
  end
  return {
    shapes.panel {
      size = { WIDTH, 1.19 }, cell = 0.2, material = materials.picture "shelf/pot_outlines",
      pos = { 0, COUNTER + 0.595, BACK },
    },
    rail(COUNTER + 1.22),
    place.row(2, WIDTH / 2, shapes.panel {
      size = { WIDTH / 2, 1.3 }, cell = 0.25, material = materials.picture "shelf/niche",
      pos = { 0, 2.65, BACK + 0.02 },
    }),
  }
end

-- It falls open towards the room, about its lower edge.
local hatch = {
  name = "Hatch",
  block {
    size = { HATCH[1] - 0.02, HATCH[2] - 0.01, 0.06 }, bevel = 0.02, worn = 1.3, material = materials.WOOD,
    pos = { 0, 0, 0.02 },
  },
  place.mirror(block {
    size = { 0.08, HATCH[2] - 0.04, 0.08 }, bevel = 0.015, material = BRASS, pos = { 0.4, 0.015, 0.02 },
  }),
  props.medallion { picture = "shelf/pot_emblem", radius = 0.16, pos = { 0, 0.26, -0.01 } },
}

local POT_NAMES = tables.times(stands.COUNT, function(pot) return "quor_3f_set_item_tsubo" .. pot end)

local function at_row(node) return place.at({ MIDDLE_X, storey.floor, Z }, node) end

stands.objects = {
  at_row {
    name = "PotStands", C.Renderer { fixed = true }, counter(), backdrop(), place.row(stands.COUNT, SPACING, stand()),
  },
  at_row { name = "RecessLight", pos = { 0, 2.3, -1.5 }, C.Light { strength = 3.4 } },
}

stands.gimmick = {
  name = "ShikakeSetTsubo", C.QuorShikakeSetTsubo { m_TsuboObj = POT_NAMES, m_TsuboDaiHirakiObj = "Hinge/Hatch" },
  tables.map(POT_NAMES, function(name, pot)
    return props.pot(FIRST_POT + pot - 1, { name = name, pos = stands.point(pot, 0), active = false })
  end),
  at_row {
    { name = "Hinge", pos = { 0, 0.1, FRONT }, hatch },
    props.item(PANCAKE_MIX, 0.5, { name = "PancakeMix", pos = { 0, 0.1, FRONT + 0.17 }, rot = 12 }),
  },
}

return stands
