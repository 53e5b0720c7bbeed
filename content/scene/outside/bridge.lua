-- The open bridge from the entrance hall to the cottage's doorstep, and the mobile of planets that hangs beside it.
local C = require "lib.component"
local fire = require "models.props.fire"
local flame = require "models.effects.flame"
local hall = require "scene.floor4.hall"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local BRASS, PALE, scheme = materials.BRASS, materials.PALE, hall.storey.scheme
local START, FINISH = hall.storey.point("NW", 0, 0, -1), { -17.1, hall.storey.floor, 10.9 }
local LENGTH, YAW = vector.distance(START, FINISH), vector.aim(vector.sub(FINISH, START))[2]
local ROWS, POSTS, RAIL = 10, 5, 1.05

local bridge = { YAW = YAW }

-- `along` runs from 0 at the tower to 1 at the cottage, and `right` is as one walks that way.
function bridge.point(along, right, up)
  return vector.add(START, vector.turn({ right, up, along * LENGTH }, YAW))
end

-- It is as wide as the doorway at the tower, and narrows to the doorstep.
local function half_width(along) return 1.9 + 1.9 * (1 - math.min(1, along * 1.25)) ^ 2 end

local function flagstones()
  local roll = random.new(4)
  return tables.times(ROWS + 1, function(row)
    local along, count = (row - 1.5) / ROWS, 4 + row % 2
    local width = 2 * (half_width(math.max(0, along)) + 0.3) / count
    return place.at(bridge.point(along, 0, row == 1 and -0.22 or -0.2), place.row(count, width, function(index)
      local color = row % 2 == 1 and index == 3 and scheme.main or scheme.tiles[(row + index) % 2 + 1]
      return shapes.box {
        size = { width + 0.03, 0.44, LENGTH / ROWS + 0.03 }, bevel = 0.06, cell = 0.7, worn = 0.3,
        material = materials.vary(materials.stone(color), roll),
      }
    end), YAW)
  end)
end

-- Half an arch that springs from the tower.
local function corbel(right)
  local curve = tables.times(9, function(step)
    local angle = (step - 1) * 90 / 8
    return { LENGTH - (LENGTH - 1.2) * vector.sin(angle), -7 + 6.1 * vector.cos(angle) }
  end)
  return place.at(bridge.point(0, right, 0), shapes.extrusion {
    outline = tables.join({ { -0.5, -7 }, { -0.5, -0.4 }, { LENGTH, -0.4 } }, curve), depth = 0.9, bevel = 0.08,
    cell = 1.5, material = materials.SAND,
  }, YAW - 90)
end

local function post()
  return {
    shapes.block { size = { 0.4, RAIL + 0.1, 0.4 }, bevel = 0.05, cell = 0.7, material = PALE },
    shapes.block { size = { 0.43, 0.16, 0.43 }, material = materials.LAPIS, pos = { 0, 0.72, 0 } },
    shapes.block { size = { 0.52, 0.12, 0.52 }, bevel = 0.04, material = PALE, pos = { 0, RAIL + 0.08, 0 } },
  }
end

local function balustrade(side)
  local function edge(along, up) return bridge.point(along, side * half_width(along), up) end
  local function spot(index, count) return vector.mix(0.1, 0.97, (index - 1) / (count - 1)) end
  local baluster = shapes.lathe {
    profile = { { 0.1, 0 }, { 0.05, 0.12 }, { 0.11, 0.35 }, { 0.045, 0.75 }, { 0.1, RAIL - 0.1 } }, sides = 6,
    material = PALE,
  }
  local finial = shapes.ball { radius = 0.14, sides = 8, material = BRASS, pos = { 0, RAIL + 0.32, 0 } }
  local lamp = {
    fire.brazier { height = 0.9, lit = true, scale = 0.5, detail = 0.45 }, flame { size = 0.45, pos = { 0, 0.45, 0 } },
  }
  return {
    tables.times(POSTS, function(index)
      local top = (index == 1 or index == 3 and side < 0) and place.at({ 0, RAIL + 0.2, 0 }, lamp) or finial
      return place.at(edge(spot(index, POSTS), 0), { post(), top }, YAW)
    end),
    tables.times(4 * POSTS - 3, function(index)
      return index % 4 ~= 1 and place.at(edge(spot(index, 4 * POSTS - 3), 0), baluster)
    end),
    shapes.tube {
      path = tables.times(POSTS, function(index) return edge(spot(index, POSTS), RAIL - 0.06) end), radius = 0.09,
      sides = 6, material = materials.TEAL,
    },
  }
end

-- The mobile hangs edge-on to the way across, so it is read only from close by.
local MOBILE_SPAN, MOBILE_HEIGHT, MOBILE_ALONG, MOBILE_RIGHT = 1.7, 2.9, 0.6, 2.05
bridge.MOBILE = bridge.point(MOBILE_ALONG, MOBILE_RIGHT, MOBILE_HEIGHT - 0.45)
bridge.MOBILE_YAW = YAW + 94

local function sun()
  return {
    shapes.extrusion { outline = outline.star(12, 0.33, 0.21), depth = 0.04, bevel = 0.012, material = BRASS },
    shapes.ball { radius = { 0.19, 0.19, 0.13 }, material = materials.glow("#FFB838", 1.5) },
  }
end

local function planet(number)
  return shapes.ball { radius = 0.155, sides = 20, material = materials.picture(("planet/%d/map"):format(number), 0.3) }
end

local function mobile()
  local half, step = MOBILE_SPAN / 2, MOBILE_SPAN / 3.6
  local function hung(index)
    local x, drop = (index - 2.5) * step + (index == 1 and -0.1 or 0), 0.5
    return place.at({ x, 0, 0 }, {
      shapes.rod { from = { 0, 0, 0 }, to = { 0, -drop, 0 }, radius = 0.008, material = materials.shadowless(BRASS) },
      shapes.ball { radius = 0.04, sides = 8, material = BRASS },
      place.at({ 0, -drop, 0 }, index == 1 and sun() or planet(index - 1)),
    })
  end
  return {
    name = "Mobile", pos = bridge.point(MOBILE_ALONG, MOBILE_RIGHT, MOBILE_HEIGHT), rot = { 0, bridge.MOBILE_YAW, 0 },
    shapes.rod { from = { -half - 0.05, 0, 0 }, to = { half, 0, 0 }, radius = 0.025, material = BRASS },
    place.mirror(shapes.rod { from = { half * 0.6, 0, 0 }, to = { 0, 0.45, 0 }, radius = 0.01, material = BRASS }),
    shapes.torus { radius = 0.06, thickness = 0.015, material = BRASS, pos = { 0, 0.48, 0 }, rot = shapes.AXIS_FRONT },
    tables.times(4, hung),
  }
end

local function crook()
  local function at(along, right, up) return bridge.point(along, right, up) end
  local foot = 0.3175
  return shapes.tube {
    path = {
      at(foot, half_width(foot), RAIL), at(foot, half_width(foot), 2.9), at(foot + 0.07, 2.5, 3.85),
      at(MOBILE_ALONG - 0.08, MOBILE_RIGHT + 0.15, 3.95), at(MOBILE_ALONG, MOBILE_RIGHT, MOBILE_HEIGHT + 0.52),
    },
    radius = { 0.06, 0.025 }, material = materials.BRONZE,
  }
end

bridge.node = {
  name = "Bridge", C.Renderer { fixed = true },
  C.Light { color = "#FFB870", strength = 5, reach = 2, flicker = 0.4, offset = bridge.point(0.4, -0.6, 2.6) },
  flagstones(), corbel(-1.3), corbel(1.3), balustrade(-1), balustrade(1), crook(), mobile(),
}

return bridge
