-- The upper end of the rope between 2F and 3F. Its origin is where it comes through the floor.
local materials = require "lib.materials"
local place = require "lib.place"
local shapes = require "lib.shapes"

local rope = { ALONG = 3.47, OUT = 0.4, LEDGE = 4.48 }

local WHEEL, WHEEL_RADIUS = { 0, 5.1, 0.24 }, 0.24
local POST = { 0, rope.LEDGE, 3.75 }

-- The pulley under the lintel and the post on the ledge, which are there from the start.
rope.tackle = {
  {
    pos = WHEEL,
    shapes.torus {
      radius = WHEEL_RADIUS - 0.07, thickness = 0.07, sides = 14, material = materials.WOOD, rot = shapes.AXIS_RIGHT,
    },
    shapes.rod { from = { -0.12, 0, 0 }, to = { 0.12, 0, 0 }, radius = 0.11, material = materials.BRASS },
    place.mirror(shapes.rod {
      from = { 0.13, 0, 0 }, to = { 0.13, 0.5, 0.3 }, radius = 0.04, material = materials.BRASS,
    }),
  },
  shapes.lathe {
    profile = { { 0.2, 0 }, { 0.11, 0.1 }, { 0.11, 0.42 }, { 0.19, 0.5 }, { 0, 0.6 } }, smooth = true, sides = 10,
    material = materials.BRONZE, pos = POST,
  },
}

-- The rope itself, from the floor over the pulley to the post: `radius`, `material`.
function rope.upper_end(options)
  local radius, material = options.radius, options.material
  local function stretch(from, to) return shapes.rod { from = from, to = to, radius = radius, material = material } end
  local top, tie = { 0, WHEEL[2] + WHEEL_RADIUS, WHEEL[3] }, { 0, POST[2] + 0.25, POST[3] }
  return place.prop(options, {
    stretch({ 0, -0.1, 0 }, { 0, WHEEL[2], 0 }), stretch(top, tie),
    shapes.torus {
      radius = WHEEL_RADIUS, thickness = radius, material = material, pos = WHEEL, rot = shapes.AXIS_RIGHT,
    },
    shapes.torus { radius = 0.15, thickness = radius, material = material, pos = tie },
    place.row(6, { 0, 0.75, 0 }, shapes.ball {
      radius = radius * 2, sides = 8, material = material, pos = { 0, 2.3, 0 },
    }),
  })
end

return rope
