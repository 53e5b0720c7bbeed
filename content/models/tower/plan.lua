-- The tower's ground plan, and ways to say where something stands in it.
local C = require "lib.component"
local palette = require "lib.palette"
local place = require "lib.place"
local vector = require "lib.vector"

local plan = {
  APOTHEM = 10, -- from the axis to the inner face of a wall
  CORNER = 10 / vector.cos(30), -- from the axis to a corner; also the length of a wall
  THICKNESS = 1,
  YAW = { N = 0, NE = 60, SE = 120, S = 180, SW = 240, NW = 300 },
}

local LEVELS = {
  floor4 = { floor = 25.1, height = 7 },
  floor3 = { floor = 17.13, height = 7 },
  floor2 = { floor = 10.223, height = 6.4 },
  floor1 = { floor = 0, height = 9.6 },
  basement = { floor = -9, height = 7 },
}

-- A storey has `floor`, `height`, `ceiling` and `scheme`, and places things in world space. On a wall, `along` runs to
-- the right from its middle as seen from inside (+-5.77), `up` from the floor, and `out` into the room.
function plan.storey(name)
  local level = LEVELS[name]
  local storey = {
    floor = level.floor, height = level.height, ceiling = level.floor + level.height, scheme = palette.schemes[name],
  }

  function storey.point(side, along, up, out)
    return vector.turn({ along, storey.floor + up, plan.APOTHEM - out }, plan.YAW[side])
  end

  -- With its back to the wall, turned by a further `yaw` if given.
  function storey.on_wall(side, along, up, out, node, yaw)
    return place.at(storey.point(side, along, up, out), node, plan.YAW[side] + (yaw or 0))
  end

  -- On the floor, or `up` above it. It faces a camera of that `yaw`.
  function storey.at(x, z, node, yaw, up) return place.at({ x, storey.floor + (up or 0), z }, node, yaw) end

  -- As a camera of that `yaw` sees it: `ahead` of the axis and to the `right`, facing the camera.
  function storey.seen(yaw, right, ahead, node, up)
    return place.at(vector.turn({ right, storey.floor + (up or 0), ahead }, yaw), node, yaw)
  end

  -- The box in which the storey's light holds, named like it; `light` has further settings of the Area.
  function storey.area(light)
    local box = { center = { 0, storey.floor + storey.height / 2, 0 }, size = { 24.6, storey.height + 0.9, 24 } }
    return { name = name, C.Area(box, light or {}) }
  end

  return storey
end

return plan
