-- The brick oven. The cheese lies behind its hatch, and on the hatch is the tray of six coins.
local C = require "lib.component"
local clutter = require "models.cottage.clutter"
local coins = require "models.items.coins"
local items = require "models.items"
local joinery = require "models.cottage.joinery"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local plan = require "scene.cottage.plan"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local wall, BRASS, COPPER = plan.walls.oven, materials.BRASS, materials.COPPER
local ALONG, DEPTH, WIDTH, HEIGHT, SILL = 0.85, 1.1, 2.2, 2.4, 0.9
local CHEESE = 29
-- The gimmick lays the coins in a row that runs from the hinge as if the hatch faced a camera of this yaw.
local HATCH_YAW, SCALE = 240, 2.2
local HATCH_WIDTH, FIRST_SLOT, SLOT_STEP, SLOT_OUT, COIN_SIZE = 0.642, 0.13, 0.0764, 0.111, 0.07
local MOUTH, TRAY_HEIGHT = HATCH_WIDTH * SCALE, SILL + 0.3

local oven = { MOUTH = wall.point(ALONG, SILL + 0.4, DEPTH), TRAY = wall.point(ALONG, TRAY_HEIGHT, DEPTH + 0.3) }

local function slot(index) return { FIRST_SLOT + (index - 1) * SLOT_STEP, 0, -SLOT_OUT } end

-- The middle of a slot in the world, with the hatch shut.
function oven.slot(index) return wall.point(ALONG - MOUTH / 2 + slot(index)[1] * SCALE, TRAY_HEIGHT, DEPTH + 0.3) end

local function coin(index)
  return {
    name = "quor_maho_coin" .. index, pos = vector.turn(slot(index), HATCH_YAW),
    coins.tray_coin(index - 1, { pos = { 0, 0.003, 0 }, rot = { 90, HATCH_YAW, 0 }, scale = COIN_SIZE, detail = 0.5 }),
  }
end

local function hollow(index)
  return shapes.disc {
    radius = 0.034, material = materials.SOOT, pos = vector.add(slot(index), { 0, 0.005, 0 }), rot = shapes.FACE_UP,
  }
end

-- A rolled scroll on the hatch says where the order is written.
local scroll_emblem = { pos = { HATCH_WIDTH / 2, 0.16, -0.02 },
  shapes.box { size = { 0.2, 0.08, 0.008 }, material = materials.CREAM },
  place.row(6, 0.028, shapes.ball { radius = { 0.009, 0.009, 0.006 }, sides = 8, material = materials.RED }),
  place.row(2, 0.22, shapes.rod { from = { 0, -0.05, 0 }, to = { 0, 0.05, 0 }, radius = 0.014, material = BRASS }),
}

local hatch = { rot = { 0, HATCH_YAW, 0 },
  { pos = { HATCH_WIDTH / 2, -0.135, 0 },
    shapes.extrusion {
      outline = outline.arch(HATCH_WIDTH, 0.48), depth = 0.03, bevel = 0.008, cell = 0.1,
      material = materials.paint("#4A4650", 0.4),
    },
    joinery.arch { width = HATCH_WIDTH - 0.07, height = 0.445, border = 0.035, depth = 0.045, material = COPPER },
  },
  shapes.box {
    size = { 0.53, 0.028, 0.17 }, bevel = 0.008, cell = 0.06, material = materials.paint("#7E3A34", 0.2),
    pos = { HATCH_WIDTH / 2, -0.01, -0.09 },
  },
  shapes.rod { from = { 0.056, 0, -0.175 }, to = { 0.586, 0, -0.175 }, radius = 0.009, material = BRASS },
  tables.times(6, hollow), scroll_emblem,
}

oven.gimmick = {
  name = "ShikakeMahoBeyaCoin", pos = wall.point(ALONG - MOUTH / 2, TRAY_HEIGHT, DEPTH + 0.055),
  rot = { 0, wall.yaw - HATCH_YAW, 0 }, scale = SCALE,
  C.QuorShikakeMahoBeyaCoin {
    m_HatchObj = "quor_maho_kitchen_tana_kama_hatch",
    m_CoinObj = tables.times(6, function(index) return "quor_maho_kitchen_tana_kama_hatch/quor_maho_coin" .. index end),
  },
  { name = "quor_maho_kitchen_tana_kama_hatch", hatch, tables.times(6, coin) },
}

local function log(index)
  return shapes.cylinder {
    radius = 0.11, height = 0.7, bevel = 0.02, sides = 8, material = joinery.PINE, rot = shapes.AXIS_FRONT,
    pos = { (index - 4) * 0.125, index % 2 == 1 and 0.11 or 0.3, -0.35 },
  }
end

-- No bricks before the wood store, nor before the mouth.
local function is_open(x, y)
  local is_mouth = y > SILL - 0.1 and vector.length { x, math.max(0, y - SILL - 0.31) } < 0.76
  return is_mouth or math.abs(x) < 0.52 and y < 0.6
end

local STONE = materials.stone("#D8C4A4")

oven.scenery = wall.at(ALONG, 0, 0, {
  joinery.bricks {
    size = { WIDTH, HEIGHT, 0.2 }, brick = { 0.37, 0.2 }, skip = is_open, pos = { 0, 0, -DEPTH + 0.14 },
  },
  place.mirror(joinery.bricks {
    size = { DEPTH - 0.24, HEIGHT, 0.2 }, brick = { 0.4, 0.2 }, pos = { WIDTH / 2 - 0.1, 0, -DEPTH / 2 + 0.12 },
    rot = -90,
  }),
  shapes.block {
    size = { WIDTH - 0.3, HEIGHT, 0.3 }, cell = 0.4, material = materials.stone("#6A4034"), pos = { 0, 0, -0.2 },
  },
  shapes.block {
    size = { 1.9, 0.14, DEPTH }, bevel = 0.03, cell = 0.3, material = STONE,
    pos = { 0, SILL - 0.14, -DEPTH / 2 - 0.06 },
  },
  place.at({ 0, SILL, -DEPTH + 0.12 }, joinery.arch {
    width = 1.14, height = 0.88, border = 0.33, depth = 0.26, material = STONE,
  }),
  shapes.extrusion {
    outline = outline.moved(outline.rect(WIDTH - 0.1, 1.5), 0, 0.65), holes = { outline.arch(1.2, 0.92) }, depth = 0.1,
    material = joinery.BRICK, pos = { 0, SILL, -DEPTH + 0.14 },
  },
  tables.times(7, log),
  shapes.block {
    size = { WIDTH + 0.2, 0.14, DEPTH + 0.14 }, bevel = 0.04, material = joinery.OAK, pos = { 0, HEIGHT, -DEPTH / 2 },
  },
  shapes.lathe {
    profile = { { 0.95, 0 }, { 0.95, 0.12 }, { 0.7, 0.5 }, { 0.42, 1 }, { 0.36, 1.4 }, { 0.36, 2.7 } }, sides = 16,
    material = COPPER, pos = { 0, HEIGHT + 0.14, -0.1 }, scale = { 1, 1, 0.8 },
  },
  -- The flue's collar, which spreads under the ceiling.
  shapes.lathe {
    profile = { { 0.36, -0.6 }, { 0.42, -0.58 }, { 0.42, -0.48 }, { 0.39, -0.45 }, { 0.6, -0.18 }, { 0.95, 0 } },
    sides = 16, material = COPPER, pos = { 0, plan.HEIGHT, -0.1 }, scale = { 1, 1, 0.8 },
  },
  clutter.candle { pos = { -0.9, HEIGHT + 0.14, -0.95 } },
  clutter.jars { count = 1, pos = { 0.9, HEIGHT + 0.14, -0.9 } },
})

oven.cheese = wall.at(ALONG, SILL, DEPTH - 0.25, { name = "Cheese", scale = 0.75, items.model(CHEESE) })

return oven
