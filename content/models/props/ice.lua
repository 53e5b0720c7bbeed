-- The magician's ice.
local materials = require "lib.materials"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local ice = {}

-- From the back to the front: how tall, how thick and how close together the crystals are.
local RANKS = { { 1, 0.36, 0.42 }, { 0.7, 0.31, 0.38 }, { 0.4, 0.26, 0.42 }, { 0.18, 0.13, 0.3 } }

-- A low, uneven sheet of frost: `width`, `depth`.
function ice.frost(options)
  local function point(u, v)
    local reach = (1 - v) * (1 + 0.08 * vector.sin(u * 1800) + 0.05 * vector.sin(u * 3240)) / 2
    return {
      options.width * reach * vector.sin(u * 360), 0.01 + 0.12 * math.sqrt(v),
      -options.depth * reach * vector.cos(u * 360),
    }
  end
  return place.prop(options, {
    shapes.surface { cells = { 36, 3 }, point = point, material = materials.paint("#BFE4F8", 0.6) },
  })
end

-- Crystals that bar a way: `width`, `height`, `seed`. They stand between z = 0.3 and z = -1.2.
function ice.cluster(options)
  local width, height, roll = options.width, options.height, random.new(options.seed or 1)
  local function rank(sizes, depth)
    local count = math.max(3, math.floor(width * 0.8 / sizes[3] + 0.5))
    return tables.times(count, function(index)
      local across = 2 * (index - 1) / (count - 1) - 1
      return place.at(
        {
          across * (width * 0.36 + depth * 0.08), -0.02,
          (1 - depth) * (0.3 - across * across * 0.08) + roll(-0.06, 0.06),
        },
        shapes.crystal {
          radius = sizes[2] * roll(0.85, 1.1),
          height = height * sizes[1] * (1 - 0.2 * across * across) * roll(0.8, 1.05),
          material = materials.vary(materials.ICE, roll), rot = roll(0, 60),
        },
        { -2.2 * (depth - 1) ^ 2, 0, across * (4 - depth * 7) + roll(-4, 4) })
    end)
  end
  return place.prop(options, {
    ice.frost { width = width + 0.9, depth = 2.1, pos = { 0, 0, -0.3 } }, tables.map(RANKS, rank),
  })
end

-- Icicles that hang from y = 0: `width`, `length`.
function ice.icicles(options)
  local roll = random.new(options.width)
  return place.prop(options, place.row(math.floor(options.width / 0.23), 0.23, function()
    local height = (options.length or 0.85) * roll(0.45, 1)
    return shapes.crystal { radius = roll(0.07, 0.11), height = height, material = materials.ICE, rot = { 0, 0, 180 } }
  end))
end

return ice
