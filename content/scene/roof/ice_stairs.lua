-- The staircase of ice that the magician conjures from his balcony to the roof.
local C = require "lib.component"
local air = require "models.effects.air"
local materials = require "lib.materials"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local tower = require "scene.outside.tower"
local vector = require "lib.vector"

local PATH = {
  { -21.8, 25.3, 25.5 }, { -21.3, 27.4, 30 }, { -17.3, 29.8, 32.6 }, { -12, 32.2, 31.4 }, { -7, 34.6, 27.6 },
  { -2.2, 37, 20.8 }, { 0, tower.ROOF, 12.6 },
}
local STEPS, WIDTH, RAIL, ICE = 50, 2.8, 1.2, materials.ICE
local TREAD = tables.merge(materials.paint("#A8DCFF", 1), { shadow = false })

local function pose(t)
  local from, to = vector.along(PATH, math.max(0, t - 0.01)), vector.along(PATH, math.min(1, t + 0.01))
  return vector.along(PATH, t), vector.aim(vector.sub(to, from))[2], vector.distance(from, to) / 0.02
end

local function step(index)
  local roll, at, yaw, pace = random.new(index), pose((index - 1) / (STEPS - 1))
  local function icicle()
    return shapes.crystal {
      radius = roll(0.22, 0.36), height = roll(0.7, 2.1), material = ICE, rot = { 0, roll(0, 60), 180 },
    }
  end
  local post = shapes.crystal {
    radius = 0.14, height = RAIL + roll(0.3, 0.6), material = ICE, pos = { WIDTH / 2 - 0.1, 0, 0 },
  }
  return place.at(at, {
    shapes.box {
      size = { WIDTH, 0.24, math.max(0.8, pace / STEPS * 1.15) }, bevel = 0.06, cell = 1.5, worn = 1.5,
      material = materials.vary(TREAD, roll), pos = { 0, -0.12, 0 },
    },
    place.at({ 0, -0.22, 0 }, place.row(3, 0.95, icicle)), index % 3 == 1 and place.mirror(post),
    index % 8 == 2 and air.ice_sparkle { area = { 1.6, 1.2, 2.4 } },
  }, yaw)
end

local function rail(side)
  local path = tables.times(19, function(index)
    local at, yaw = pose((index - 1) / 18)
    return vector.add(at, vector.turn({ side * (WIDTH / 2 - 0.1), RAIL, 0 }, yaw))
  end)
  return shapes.tube { path = path, radius = 0.07, sides = 5, steps = 2, material = materials.glow("#B8E8FF", 1.3) }
end

return {
  name = "IceStairs", active = false, C.AudioSource { clip = "ice_stairs" },
  C.Light { color = "#78C8FF", strength = 2.5, reach = 4, offset = { -21, 31, 27.5 } },
  tables.times(STEPS, step), rail(-1), rail(1),
}
