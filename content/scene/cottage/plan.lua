-- Where the cottage's walls stand. A place on a wall is given as seen from inside: `along` to the right of its middle,
-- `up` from the floor and `out` into the room.
local outline = require "lib.outline"
local place = require "lib.place"
local tables = require "lib.tables"
local vector = require "lib.vector"

local plan = { FLOOR = 25.17, HEIGHT = 5.2, THICKNESS = 0.4, MIDDLE = { -22.2, 25.17, 17.8 }, walls = {} }

-- Clockwise, each with the corner at its left.
local CORNERS = {
  { "window", -24.6, 23.2 }, { "study", -19, 23.2 }, { "rack", -16.5, 19.4 }, { "door", -17, 14.62 },
  { "safe", -20.9, 11.18 }, { "kitchen", -25.2, 15.7 }, { "oven", -29.6, 15.7 }, { "bed", -29.6, 19.9 },
}

plan.DOOR = { width = 2, height = 3.3 }
plan.WINDOW = { width = 2.8, height = 4.75 }
local OPENINGS = { door = plan.DOOR, window = plan.WINDOW }

for index, corner in ipairs(CORNERS) do
  local following = tables.cycle(CORNERS, index + 1)
  local left, right = { corner[2], plan.FLOOR, corner[3] }, { following[2], plan.FLOOR, following[3] }
  local wall = {
    name = corner[1], left = left, middle = vector.lerp(left, right, 0.5), length = vector.distance(left, right),
    yaw = vector.aim(vector.sub(right, left))[2] - 90, opening = OPENINGS[corner[1]],
  }
  function wall.point(along, up, out) return vector.add(wall.middle, vector.turn({ along, up, -out }, wall.yaw)) end
  function wall.at(along, up, out, node) return place.at(wall.point(along, up, out), node, wall.yaw) end
  -- For what stands against its outer face.
  function wall.outside(along, up, out, node)
    return place.at(wall.point(along, up, -plan.THICKNESS - out), node, wall.yaw + 180)
  end
  plan.walls[index], plan.walls[wall.name] = wall, wall
end

-- The hole in a wall, as a list for an extrusion.
function plan.holes(wall)
  return wall.opening and { outline.moved(outline.arch(wall.opening.width, wall.opening.height + 0.1), 0, -0.1) } or nil
end

-- The floor's outline, for an extrusion that lies face up.
plan.OUTLINE = tables.map(CORNERS, function(corner) return { corner[2], corner[3] } end)

function plan.on_floor(x, z, node, yaw) return place.at({ x, plan.FLOOR, z }, node, yaw) end

-- The boxes through which inside and outside see each other. The door shuts the doorway until it opens.
plan.DOORWAY = {
  center = plan.walls.door.point(0, 1.65, -0.2), size = { 2.2, 3.5, 2.1 },
  shutBy = "ShikakeObj/ShikakeMahoBeya/quor_maho_door",
}
plan.WINDOW_BAY = { center = plan.walls.window.point(0, 2.4, -0.2), size = { 3, 4.9, 0.6 } }

return plan
