-- Rugs and hangings in a floor's `scheme`.
local materials = require "lib.materials"
local palette = require "lib.palette"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local vector = require "lib.vector"

local textiles = {}

local PILE = 0.04
local FRINGE = materials.matte "#F2DCA8"

local function woven(options, name)
  return materials.picture(options.picture or ("ornament/%s/%s"):format(options.scheme.name, name))
end

local function tassel(index)
  local leaf = shapes.leaf {
    length = 0.2, width = 0.075, cells = { 1, 2 }, material = FRINGE, pos = { 0, 0.025, 0 }, rot = shapes.FACE_UP,
  }
  return place.at({ 0, 0, 0 }, leaf, random.new(index)(-10, 10))
end

-- Round: `radius`.
function textiles.rug(options)
  local radius = options.radius or 1.5
  return place.prop(options, {
    shapes.disc {
      radius = radius, sides = 40, cell = 0.3, material = woven(options, "rug"), pos = { 0, PILE, 0 },
      rot = shapes.FACE_UP,
    },
    shapes.torus {
      radius = radius, thickness = 0.03, sides = 40, steps = 4, material = materials.matte(palette.wine),
      pos = { 0, 0.025, 0 },
    },
    place.ring(math.floor(radius * 50), function(index) return place.at({ 0, 0, radius }, tassel(index)) end),
  })
end

-- Twice as long (in x) as wide: `length`.
function textiles.carpet(options)
  local length = options.length or 4
  return place.prop(options, {
    shapes.block {
      size = { length + 0.04, PILE - 0.004, length / 2 + 0.04 }, bevel = 0.015, cell = 2,
      material = materials.matte(palette.wine),
    },
    shapes.panel {
      size = { length, length / 2 }, cell = 0.3, material = woven(options, "carpet"), pos = { 0, PILE, 0 },
      rot = shapes.FACE_UP,
    },
    place.mirror(place.at({ length / 2, 0, 0 }, place.row(math.floor(length * 4), 0.125, tassel), 90)),
  })
end

-- Hangs from a rod at the origin, on a wall: `width`, `length` (three times that), `picture`.
function textiles.banner(options)
  local width = options.width or 1
  local length = options.length or width * 3
  local function point(u, v)
    local ripple = 0.045 * (1 - v * 0.8) * vector.sin(u * 720 + v * 90)
    return { (u - 0.5) * width, (v - 1) * length, -0.12 + ripple }
  end
  local rod_end = { width / 2 + 0.12, 0, -0.12 }
  return place.prop(options, {
    shapes.surface { cells = { 8, 6 }, point = point, material = woven(options, "banner") },
    place.mirror {
      shapes.rod { from = { 0, 0, -0.12 }, to = rod_end, radius = 0.04, material = materials.DARK_WOOD },
      shapes.ball { radius = 0.075, sides = 8, material = materials.BRASS, pos = rod_end },
    },
    place.row(5, width / 5, shapes.cylinder {
      radius = 0.05, top = 0.015, height = 0.2, sides = 6, material = materials.matte(palette.gold),
      pos = { 0, -length - 0.18, -0.12 },
    }),
  })
end

-- A plump square cushion, 0.9 across: `color`.
function textiles.cushion(options)
  return place.prop(options, {
    shapes.block {
      size = { 0.9, 0.28, 0.9 }, bevel = 0.14, detail = 1.6, cell = 0.6,
      material = materials.cloth(options.color or palette.red),
    },
    place.corners(0.41, 0.41, shapes.ball {
      radius = 0.06, sides = 6, material = materials.matte(palette.gold), pos = { 0, 0.14, 0 },
    }),
    shapes.ball {
      radius = { 0.06, 0.025, 0.06 }, sides = 6, material = materials.matte(palette.gold), pos = { 0, 0.28, 0 },
    },
  })
end

return textiles
