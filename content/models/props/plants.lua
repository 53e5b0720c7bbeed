-- Plants in tubs. `glaze` is the tub's; `bare` leaves the tub out.
local materials = require "lib.materials"
local palette = require "lib.palette"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"
local vessels = require "models.props.vessels"

local plants = {}

local LEAF, STEM = materials.matte(palette.leaf), materials.paint "#5F8F3A"

local function planted(options, growth)
  return place.prop(options, {
    not options.bare and vessels.planter { glaze = options.glaze },
    place.at({ 0, options.bare and 0 or 0.6, 0 }, growth),
  })
end

local function frond(height, reach, roll)
  local path = {
    { 0, 0, 0 }, { 0, height * 0.65, reach * 0.22 }, { 0, height, reach * 0.6 }, { 0, height - 0.1, reach * 1.1 },
  }
  local function leaflets(index)
    local t = 0.26 + index * 0.1
    local at, ahead = vector.along(path, t), vector.along(path, t + 0.01)
    local leaf = shapes.leaf {
      length = 0.56 - index * 0.025, width = 0.15, bend = -0.14, cells = { 1, 3 }, two_sided = true,
      material = materials.vary(LEAF, roll, 0.16), rot = { 0, 0, 74 - index * 8.5 },
    }
    return place.at(at, place.mirror(leaf), { math.deg(math.atan(ahead[3] - at[3], ahead[2] - at[2])), 0, 0 })
  end
  return {
    shapes.tube { path = path, radius = { 0.022, 0.01 }, sides = 3, steps = 2, open = true, material = STEM },
    tables.times(7, leaflets),
  }
end

local palm_fronds = tables.times(9, function(index)
  return place.at({ 0, 0, 0 }, frond(0.7 + index * 0.17, 1.2 - index * 0.085, random.new(index)), index * 137.5)
end)

-- 2.9 tall and 2.4 across.
function plants.palm(options) return planted(options, palm_fronds) end

local function reed(index)
  local roll = random.new(index)
  local top = { 0, roll(1.2, 2.1), roll(0.2, 0.6) }
  local head = shapes.lathe {
    profile = { { 0.02, 0 }, { 0.07, 0.14 }, { 0.22, 0.28 }, { 0.15, 0.35 }, { 0, 0.37 } }, smooth = true, steps = 1,
    sides = 8,
    material = materials.matte "#FFFFFF", pos = top, rot = { top[3] * 36, 0, 0 },
    tint = {
      { color = palette.green, from = { 0, -1, 0 }, to = { 0, 0, 0 } },
      { color = "#C8D070", from = { 0, 0.1, 0 }, to = { 0, 0.36, 0 } },
    },
  }
  return place.at({ 0, 0, 0 }, {
    shapes.tube {
      path = { { 0, 0, 0.1 }, { 0, top[2] / 2, top[3] * 0.4 }, top }, radius = 0.022, sides = 4, steps = 2, open = true,
      material = STEM,
    },
    head,
    shapes.leaf {
      length = roll(0.7, 1.1), width = 0.13, bend = 0.45, cells = { 1, 4 }, two_sided = true,
      material = materials.vary(LEAF, roll, 0.16), pos = { 0, 0, -0.15 },
    },
  }, index * 137.5)
end

local papyrus = tables.times(10, reed)

-- Papyrus, 3 tall and 1.4 across.
function plants.reeds(options) return planted(options, papyrus) end

return plants
