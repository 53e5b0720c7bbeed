-- The ice on the tower's outside.
local air = require "models.effects.air"
local ice = require "models.props.ice"
local materials = require "lib.materials"
local place = require "lib.place"
local plan = require "models.tower.plan"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local tower = require "scene.outside.tower"

local FLOOR, BRIDGE_SIDE = plan.storey("floor4").floor, plan.YAW.NW

-- Great icicles all round, under a ledge.
local function fringe(apothem, y, length)
  local roll, count = random.new(y), 13
  return tables.times(6, function(side)
    return tower.on_side(side * 60, apothem, y, place.row(count, apothem * 1.15 / count, function(index)
      local height = length * roll(0.35, 1) * (0.6 + math.abs(index - 7) / 10)
      return shapes.crystal {
        radius = roll(0.25, 0.42), height = height, material = materials.ICE, rot = { 0, 0, 180 },
      }
    end))
  end)
end

local function at_the_doorway()
  return {
    ice.icicles { width = 8, length = 1.3, pos = { 0, 5.5, -0.7 } },
    ice.icicles { width = 6.5, length = 0.8, pos = { 0, 4.3, -0.3 } },
    place.row(3, 3.17, ice.icicles { width = 1.9, length = 1.1, pos = { 0, 7.4, -0.35 } }),
    place.mirror(ice.cluster { width = 1.4, height = 4.4, pos = { 4, 0, -0.6 }, seed = 2 }),
    air.ice_sparkle { area = { 3.6, 2, 0.1 }, pos = { 0, 5.5, -1 } },
  }
end

return {
  -- The spell's, which comes and goes with the ice in the entrance hall.
  spell = {
    name = "Facade", tower.on_side(BRIDGE_SIDE, tower.FACE, FLOOR, at_the_doorway()),
    fringe(tower.ROOF_APOTHEM, tower.ROOF - 0.3, 3.4),
  },
  -- The desert night's, on the ledges far below.
  rime = { name = "Rime", fringe(12.5, 23.7, 4.2), fringe(13.6, 10.1, 3.4) },
}
