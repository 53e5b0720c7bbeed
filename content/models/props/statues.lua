-- Statues that dress the halls.
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local shapes = require "lib.shapes"

local ball = shapes.ball
local BRASS = materials.BRASS

local statues = {}

-- A falcon that wears the sun, 1.8 tall: `material`.
function statues.falcon(options)
  local stone = options.material or materials.gem "#2C4478"
  local half = {
    ball { radius = { 0.12, 0.46, 0.24 }, material = materials.TEAL, pos = { 0.25, 0.6, 0.1 }, rot = { -20, 0, 3 } },
    ball {
      radius = { 0.11, 0.26, 0.2 }, sides = 10, material = BRASS, pos = { 0.28, 0.76, 0.03 }, rot = { -20, 0, 3 },
    },
    shapes.rod { from = { 0.12, 0.4, -0.04 }, to = { 0.12, 0.1, -0.08 }, radius = { 0.11, 0.06 }, material = stone },
    place.at(
      { 0.12, 0.04, -0.16 }, place.row(3, 0.055, ball { radius = { 0.032, 0.04, 0.11 }, sides = 6, material = BRASS })
    ),
    ball { radius = 0.062, sides = 8, material = BRASS, pos = { 0.125, 1.24, -0.205 } },
    ball { radius = 0.038, sides = 8, material = materials.BLACK, pos = { 0.137, 1.24, -0.24 } },
  }
  return place.prop(options, {
    ball { radius = { 0.3, 0.48, 0.29 }, sides = 14, material = stone, pos = { 0, 0.68, 0 }, rot = { -12, 0, 0 } },
    ball { radius = { 0.23, 0.22, 0.23 }, sides = 14, material = stone, pos = { 0, 1.2, -0.07 } },
    shapes.tube {
      path = { { 0, 1.19, -0.26 }, { 0, 1.17, -0.36 }, { 0, 1.08, -0.39 } }, radius = { 0.07, 0.012 }, material = BRASS,
    },
    shapes.block { size = { 0.3, 0.5, 0.1 }, bevel = 0.04, material = stone, pos = { 0, 0, 0.3 }, rot = { -25, 0, 0 } },
    place.mirror(half),
    shapes.torus {
      radius = 0.215, thickness = 0.035, sides = 14, steps = 5, material = BRASS, pos = { 0, 1.03, -0.07 },
      rot = { -14, 0, 0 },
    },
    shapes.torus {
      radius = 0.245, thickness = 0.03, sides = 14, steps = 5, material = materials.RED, pos = { 0, 0.97, -0.065 },
      rot = { -16, 0, 0 },
    },
    ball { radius = { 0.18, 0.18, 0.07 }, material = materials.RUBY, pos = { 0, 1.6, -0.05 } },
    shapes.torus {
      radius = 0.19, thickness = 0.03, sides = 16, steps = 5, material = BRASS, pos = { 0, 1.6, -0.05 },
      rot = shapes.AXIS_FRONT,
    },
  })
end

-- An obelisk with a gilded tip: `scheme`, `height`.
function statues.obelisk(options)
  local scheme, height = options.scheme, options.height or 2.6
  local shaft, foot, neck = height * 0.88, height * 0.1, height * 0.068
  local lean = math.deg(math.atan(foot - neck, shaft))
  local function prism(radius, top, tall, y, material)
    local side = shapes.extrusion {
      outline = outline.symmetric { { radius, 0 }, { top, tall } }, depth = 0.04, bevel = 0.012, cell = 0.6,
      material = material,
      pos = { 0, y, 0.02 - radius }, rot = { math.deg(math.atan(radius - top, tall)), 0, 0 },
    }
    return place.ring(4, side)
  end
  local glyphs = shapes.panel {
    size = { neck * 1.4, shaft * 0.8 }, uv = { 0, 0, 1, 0.9 },
    material = materials.picture("ornament/" .. scheme.name .. "/jamb"),
    pos = { 0, shaft * 0.54, -(foot + neck) / 2 - 0.006 }, rot = { lean, 0, 0 },
  }
  return place.prop(options, {
    shapes.block { size = { foot * 2.8, 0.18, foot * 2.8 }, bevel = 0.04, material = materials.stone(scheme.main) },
    prism(foot, neck, shaft, 0, materials.stone(scheme.trim)), place.ring(4, glyphs),
    prism(neck + 0.01, 0.012, height - shaft + 0.05, shaft - 0.02, BRASS),
  })
end

return statues
