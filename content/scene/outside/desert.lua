-- The land round the tower: dunes, an oasis under the cottage, palms and far pyramids.
local C = require "lib.component"
local materials = require "lib.materials"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local sin, cos = vector.sin, vector.cos
local GROUND, EDGE, WATER = -2, 255, -2.5
local OASIS, OASIS_RADIUS = { -33, WATER, 8 }, 15
local DUNE = materials.shadowless(materials.matte "#E2AE74")

local function ease(from, to, value)
  local t = math.max(0, math.min(1, (value - from) / (to - from)))
  return t * t * (3 - 2 * t)
end

-- Level round the tower, hollow at the oasis, and in sharp-crested waves beyond.
local function height_at(x, z)
  local from_oasis = vector.distance({ x, WATER, z }, OASIS) + 1.5 * sin(x * 17) + 1.5 * sin(z * 21 + 40)
  local open = ease(22, 70, vector.length { x, z }) * ease(OASIS_RADIUS, OASIS_RADIUS * 2.4, from_oasis)
  local crests = 1 - math.abs(sin(x * 3.4 + z * 1.6 + 48 * sin(z * 3.1 - x * 0.9)))
  local dunes = crests * (4.2 + 2 * sin(x * 2.3 - z * 2.9)) + 1.5 * (1 + sin(x * 1.3 + z * 1.9))
  return GROUND + open * dunes - 2 * (1 - ease(OASIS_RADIUS - 6, OASIS_RADIUS + 2, from_oasis))
end

local function on_ground(x, z, node, yaw, scale) return place.at({ x, height_at(x, z) - 0.2, z }, node, yaw, scale) end

local function dunes()
  local function point(u, v)
    local at = vector.polar(-u * 360, vector.mix(14, EDGE, (1 - v) ^ 1.5))
    return { at[1], height_at(at[1], at[3]), at[3] }
  end
  local green = { color = "#4F9450", at = OASIS, radius = OASIS_RADIUS * 1.9 }
  return shapes.surface { cells = { 130, 54 }, steps = 1, point = point, material = DUNE, tint = { green, green } }
end

local function pool()
  return shapes.disc {
    radius = OASIS_RADIUS + 3, cell = 3, material = materials.glow("#3C86B8", 0.9), pos = OASIS, rot = shapes.FACE_UP,
    tint = { { color = "#60609C", from = { -8, 0, 0 }, to = { OASIS_RADIUS, 0, 0 } } },
  }
end

-- A date palm that leans to the front.
local function palm(roll)
  local top = { 0, roll(6, 9.5), -roll(0.8, 2.6) }
  local function fronds(count, length, lean, color)
    return place.ring(count, function()
      return shapes.leaf {
        length = length, width = 1.25, bend = length * 0.55, cells = { 2, 4 }, steps = 1, two_sided = true,
        material = materials.vary(materials.matte(color), roll, 0.2), rot = { -lean + roll(-10, 10), 0, 0 },
      }
    end, roll(0, 60))
  end
  return {
    shapes.tube {
      path = { { 0, 0, 0 }, { 0, top[2] / 2, top[3] * 0.7 }, top }, radius = { 0.42, 0.22 }, sides = 5, steps = 2,
      open = true, material = materials.matte "#8E6644",
    },
    place.at(top, { fronds(7, 3.6, 62, "#3F8452"), fronds(4, 3, 25, "#68A850") }),
  }
end

local function shrub(roll)
  return place.ring(3, function()
    return shapes.ball {
      radius = roll(0.9, 1.5), sides = 6, material = materials.vary(materials.matte "#478A4C", roll, 0.25),
      pos = { 0, 0.3, 0.9 },
    }
  end)
end

local function boulder(roll)
  return shapes.box {
    size = { roll(1.5, 3), roll(1.2, 2), roll(1.5, 2.4) }, bevel = 0.35, cell = 4,
    rot = { roll(-20, 20), 0, roll(-20, 20) },
    material = materials.vary(materials.SAND, roll, 0.2),
  }
end

-- `count` things, between `near` and `far` from a middle.
local function scatter(make, count, middle, near, far)
  local roll = random.new(count + near)
  return tables.times(count, function(index)
    local at = vector.add(middle, vector.polar((index + roll(0, 0.8)) * 360 / count, roll(near, far)))
    return vector.length { at[1], at[3] } > 20 and on_ground(at[1], at[3], make(roll), roll(0, 360))
  end)
end

local function pyramid(yaw, distance, height)
  local at = vector.polar(yaw, distance)
  local function face(from, to, material)
    local function edge(share)
      local half = (1 - share) * height * 0.8
      return { { -half, share * height, -half }, { half, share * height, -half } }
    end
    return place.ring(4, shapes.surface { rows = { edge(from), edge(to) }, steps = 1, material = material })
  end
  return place.at({ at[1], GROUND, at[3] }, {
    tables.times(6, function(course)
      return face((course - 1) * 0.14, course * 0.14, materials.matte(course % 2 == 0 and "#E8C08C" or "#DAB07C"))
    end),
    face(0.84, 0.995, materials.glow("#FFD070", 1.1)),
  }, yaw + 35)
end

local function scenery(name, parts) return { name = name, C.Renderer { fixed = true }, parts } end

return {
  name = "Desert", scenery("Dunes", { dunes(), pool() }),
  scenery("Groves", {
    scatter(palm, 15, OASIS, OASIS_RADIUS, OASIS_RADIUS + 5),
    scatter(shrub, 19, OASIS, OASIS_RADIUS - 1, OASIS_RADIUS + 4),
    scatter(palm, 7, { 2, 0, -26 }, 2, 8), scatter(shrub, 6, { 2, 0, -26 }, 3, 9),
    scatter(palm, 5, { 16, 0, 27 }, 2, 7), scatter(boulder, 16, { 0, 0, 0 }, 21, 30),
  }),
  scenery("Pyramids", {
    pyramid(34, 190, 40), pyramid(46, 215, 28), pyramid(84, 180, 36), pyramid(104, 200, 46), pyramid(152, 175, 42),
    pyramid(166, 205, 30), pyramid(194, 215, 44), pyramid(280, 215, 40), pyramid(338, 200, 38),
  }),
}
