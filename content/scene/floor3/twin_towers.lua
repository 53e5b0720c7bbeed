-- The twin towers, and the cracked floor before them. A tower's own +z is its front.
local C = require "lib.component"
local emblems = require "models.props.emblems"
local grooves = require "scene.floor3.grooves"
local hall = require "scene.floor3.hall"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local storey, BRASS = hall.storey, materials.BRASS
local scheme = storey.scheme
local NAMES = { "quor_3f_shikake_tower_L", "quor_3f_shikake_tower_R" }
local STANDS = { { 8.21, 17.12782, -7.05 }, { 7.51, 17.12782, -8.26 } }
local SCARAB_OUT = { 0.473, 0.468 }
local HALF, GROOVE, SKIN, JOINT = 0.45, 0.065, 0.045, 0.012
local TOP = grooves.BASE + grooves.BLOCKS * grooves.STEP
local SUN_HEIGHT = 3.72
local CHANNEL = materials.paint("#173E46", 0.1)

local towers = { MIDDLE = storey.point("SE", 2.7, 2.08, -0.18) }

function towers.path(tower) return "ShikakeObj/ShikakeTower/" .. NAMES[tower] end
function towers.block_path(tower, block) return ("%s/%s_block%d"):format(towers.path(tower), NAMES[tower], block) end

function towers.block_paths(tower)
  return tables.times(grooves.BLOCKS, function(block) return towers.block_path(tower, block) end)
end

-- The two plates of stone that leave a groove between them, on the +z side.
local function grooved(corners, material)
  local bottom, top = corners[1][2] + JOINT, corners[4][2] - JOINT
  local from, to, turn = corners[1][1], corners[4][1], corners[2][2]
  local function plate(side)
    local shift = side * GROOVE / 2
    local y = turn + (to > from and -shift or shift)
    local bend = from ~= to and { { from + shift, y }, { to + shift, y } } or {}
    local edge = tables.join({ { side * HALF, bottom }, { from + shift, bottom } }, bend)
    return shapes.extrusion {
      outline = tables.join(edge, { { to + shift, top }, { side * HALF, top } }), depth = SKIN, bevel = 0.012,
      material = material, pos = { 0, 0, HALF - SKIN / 2 },
    }
  end
  return { plate(-1), plate(1) }
end

local function core(bottom, height)
  local width = 2 * (HALF - SKIN) + 0.01
  return shapes.block { size = { width, height, width }, material = CHANNEL, pos = { 0, bottom, 0 } }
end

local function block(tower, index)
  local bottom = grooves.BASE + (index - 1) * grooves.STEP
  local stone = materials.stone(index % 2 == 1 and "#F6DDAE" or "#E6B460")
  local corner = shapes.block {
    size = { 0.075, grooves.STEP - 0.05, 0.075 }, bevel = 0.02, material = BRASS,
  }
  return {
    name = NAMES[tower] .. "_block" .. index, pos = { 0, bottom, 0 },
    core(0, grooves.STEP), place.at({ 0, 0.025, 0 }, place.corners(HALF - 0.025, HALF - 0.025, corner)),
    tables.map(grooves.towers[tower].blocks[index], function(corners, face)
      return place.at({ 0, -bottom, 0 }, grooved(corners, stone), -90 * (face - 1))
    end),
  }
end

-- A course that does not turn, with the groove straight up its front.
local function fixed_course(bottom, top)
  local stone = materials.stone(scheme.main)
  return {
    core(bottom, top - bottom), grooved({ { 0, bottom }, { 0, top }, { 0, top }, { 0, top } }, stone),
    shapes.block {
      size = { 2 * HALF + 0.16, top - bottom - JOINT, 2 * HALF }, bevel = 0.04, material = stone,
      pos = { 0, bottom + JOINT / 2, -SKIN - 0.01 },
    },
  }
end

local function crown()
  local ray = shapes.leaf { length = 0.17, width = 0.11, material = BRASS, pos = { 0, 0.17, 0 } }
  return {
    fixed_course(TOP, SUN_HEIGHT + 0.3),
    place.at({ 0, SUN_HEIGHT, HALF + 0.02 }, {
      place.dial(12, ray, 15),
      shapes.torus { radius = 0.18, thickness = 0.028, material = BRASS, rot = shapes.AXIS_FRONT },
    }, 180),
    shapes.block { size = { 1.2, 0.1, 1.1 }, bevel = 0.03, material = BRASS, pos = { 0, SUN_HEIGHT + 0.3, -0.03 } },
    shapes.lathe {
      profile = { { 0.72, 0 }, { 0, 0.5 } }, sides = 4, material = materials.stone(scheme.trim),
      pos = { 0, SUN_HEIGHT + 0.4, -0.03 }, rot = 45,
    },
  }
end

-- The scarab's path starts at the floor, so its model sits a little above its origin.
local function tower(index)
  return {
    name = NAMES[index], pos = STANDS[index], rot = { 0, 300, 0 },
    fixed_course(0, grooves.BASE), crown(), tables.times(grooves.BLOCKS, function(i) return block(index, i) end),
    {
      name = "Sun", pos = { 0, SUN_HEIGHT, HALF }, C.Renderer {},
      shapes.ball { radius = { 0.17, 0.17, 0.11 }, material = materials.gem "#FFFFFF" },
    },
    {
      name = "Scarab", pos = { 0, 0.006, SCARAB_OUT[index] },
      emblems.scarab { shell = materials.gem "#22B0B0", pos = { 0, 0.16, -0.02 }, rot = 180, scale = 0.34 },
    },
  }
end

-- Five shards round one point of the hole, as shares of its width and of its reach from the wall.
local BREAK = { 0.08, 0.46 }
local SHARDS = {
  { { -0.5, 0 }, { -0.05, 0 }, { 0.04, 0.2 }, BREAK, { -0.2, 0.36 }, { -0.5, 0.45 } },
  { { -0.05, 0 }, { 0.5, 0 }, { 0.5, 0.35 }, { 0.3, 0.47 }, BREAK, { 0.04, 0.2 } },
  { { -0.5, 0.45 }, { -0.2, 0.36 }, BREAK, { -0.15, 0.7 }, { -0.25, 1 }, { -0.5, 1 } },
  { { 0.5, 0.35 }, { 0.5, 1 }, { 0.33, 1 }, { 0.18, 0.75 }, BREAK, { 0.3, 0.47 } },
  { BREAK, { 0.18, 0.75 }, { 0.33, 1 }, { -0.25, 1 }, { -0.15, 0.7 } },
}

local function shard(points, index)
  local hole = hall.HOLE
  return {
    name = "FloorPiece" .. index, pos = storey.point("SE", hole.along, -0.2, 0), rot = { 0, 120, 0 },
    shapes.extrusion {
      outline = outline.scaled(points, hole.width, -hole.out), depth = 0.4, bevel = 0.035, cell = 0.5,
      material = materials.vary(materials.stone "#E0A068", random.new(index)), rot = shapes.FACE_UP,
    },
  }
end

local function on_both(child) return tables.map(NAMES, function(name) return name .. child end) end

towers.gimmick = {
  name = "ShikakeTower", tower(1), tower(2), tables.map(SHARDS, shard),
  C.QuorShikakeTower {
    m_ShikakeTowerObj = NAMES, m_ShikakeTowerScarabObj = on_both "/Scarab", m_ShikakeTaiyoRenderer = on_both "/Sun",
    m_FloorWareObj = tables.times(#SHARDS, function(index) return "FloorPiece" .. index end),
  },
}

return towers
