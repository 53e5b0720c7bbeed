-- Small things of the bookcase, the pot stands and the coin boxes.
local items = require "models.items"
local materials = require "lib.materials"
local palette = require "lib.palette"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local BRASS = materials.BRASS
local BINDINGS = { "#8E3A2C", "#B8802E", "#6A4630", "#3F6664", "#A8573A", "#4A4A70" }

local props = { POT_SCALE = 0.72 }

-- An item's model at `scale`, under the given name and pose.
function props.item(number, scale, options) return place.prop(options, { { scale = scale, items.model(number) } }) end

function props.pot(number, options) return props.item(number, props.POT_SCALE, options) end

-- A round `picture` of `radius` in a brass rim, for a wall.
function props.medallion(options)
  local radius = options.radius
  return place.prop(options, {
    shapes.cylinder { radius = radius, height = 0.02, sides = 24, material = BRASS, rot = shapes.AXIS_FRONT },
    shapes.disc { radius = radius, sides = 28, material = materials.picture(options.picture), pos = { 0, 0, -0.024 } },
    shapes.torus {
      radius = radius * 1.05, thickness = radius * 0.09, sides = 28, steps = 5, material = BRASS, pos = { 0, 0, -0.02 },
      rot = shapes.AXIS_FRONT,
    },
  })
end

-- `count` books that lie on one another, each 0.09 thick.
function props.book_pile(options)
  local roll = random.new(options.seed)
  return place.prop(options, tables.times(options.count, function(index)
    local width, binding = roll(0.44, 0.58), materials.paint(random.pick(roll, BINDINGS), 0.1)
    local cover = shapes.box { size = { width, 0.014, 0.38 }, material = binding, pos = { 0, 0.038, 0 } }
    return place.at({ roll(-0.04, 0.04), index * 0.09 - 0.045, 0 }, {
      place.mirror(cover, "y"),
      shapes.box {
        size = { width - 0.03, 0.07, 0.35 }, faces = "left right", material = materials.matte(palette.cream),
      },
      shapes.box { size = { width, 0.09, 0.04 }, bevel = 0.018, material = binding, pos = { 0, 0, -0.18 } },
      place.row(2, width * 0.7, shapes.box {
        size = { 0.025, 0.08, 0.01 }, faces = "front", material = materials.paint(palette.gold), pos = { 0, 0, -0.198 },
      }),
    }, roll(-9, 9))
  end))
end

-- With a quill in it, 0.5 tall.
function props.inkwell(options)
  local profile = { { 0.07, 0 }, { 0.1, 0.05 }, { 0.05, 0.11 }, { 0.055, 0.14 }, { 0, 0.13 } }
  return place.prop(options, {
    shapes.lathe { profile = profile, smooth = true, sides = 12, material = materials.LAPIS },
    shapes.leaf {
      length = 0.38, width = 0.1, bend = 0.04, two_sided = true, material = materials.CREAM, pos = { 0, 0.12, 0 },
      rot = { 0, 0, 22 },
    },
  })
end

-- A wide-mouthed jar with two handles, 0.62 tall.
function props.crock(options)
  local outside = { { 0.17, 0 }, { 0.27, 0.14 }, { 0.3, 0.36 }, { 0.25, 0.53 }, { 0.28, 0.62 } }
  local inside = { { 0.28, 0.62 }, { 0.23, 0.53 }, { 0.25, 0.3 }, { 0.15, 0.06 }, { 0, 0.05 } }
  local glaze = materials.paint "#2F9C9A"
  return place.prop(options, {
    shapes.lathe { profile = outside, smooth = true, sides = 24, material = materials.picture("pottery/teal", 0.8) },
    shapes.lathe { profile = inside, smooth = true, sides = 24, material = materials.matte "#E0B888" },
    shapes.disc { radius = 0.17, material = glaze, rot = shapes.FACE_DOWN },
    shapes.torus { radius = 0.28, thickness = 0.022, sides = 24, steps = 5, material = BRASS, pos = { 0, 0.62, 0 } },
    place.mirror(shapes.tube {
      path = { { 0.25, 0.52, 0 }, { 0.39, 0.5, 0 }, { 0.39, 0.36, 0 }, { 0.29, 0.28, 0 } }, radius = 0.028,
      material = glaze,
    }),
  })
end

return props
