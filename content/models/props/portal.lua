-- The frame of a doorway, for a wall: `scheme`, and the `width` and `height` of the opening. It reaches 0.65 further on
-- each side, 1.25 higher, and 0.7 into the room.
local emblems = require "models.props.emblems"
local materials = require "lib.materials"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local JAMB, OUT = 0.56, 0.42

local function jamb(scheme, x, height)
  local strip = height - 0.75
  return {
    shapes.block {
      size = { JAMB, height, OUT + 0.2 }, bevel = 0.06, faces = "front left right",
      material = materials.stone(scheme.trim), pos = { x, 0, 0.1 - OUT / 2 },
    },
    shapes.block {
      size = { JAMB + 0.14, 0.5, OUT + 0.34 }, bevel = 0.06, material = materials.stone(scheme.wall),
      pos = { x, 0, 0.1 - OUT / 2 },
    },
    shapes.panel {
      size = { 0.4, strip }, uv = { 0, 0, 1, math.floor(strip / 0.32) / 10 },
      material = materials.picture("ornament/" .. scheme.name .. "/jamb"), pos = { x, 0.6 + strip / 2, -OUT - 0.008 },
    },
  }
end

-- The hollow cornice of painted leaves.
local function cornice(scheme, width)
  local count = 2 * math.floor(width / 0.52) + 1
  local colors = { scheme.main, scheme.light, scheme.second, scheme.light }
  return {
    shapes.rod {
      from = { -width / 2, 0, -OUT - 0.04 }, to = { width / 2, 0, -OUT - 0.04 }, radius = 0.07,
      material = materials.paint(scheme.accent),
    },
    place.row(count, width / count, function(index)
      return shapes.extrusion {
        outline = { { 0, 0 }, { OUT + 0.02, 0 }, { OUT + 0.05, 0.17 }, { OUT + 0.18, 0.34 }, { 0, 0.34 } },
        depth = width / count, bevel = 0.02, material = materials.paint(tables.cycle(colors, index), 0.2), rot = 90,
      }
    end),
    shapes.block {
      size = { width + 0.22, 0.13, OUT + 0.28 }, bevel = 0.04, material = materials.stone(scheme.trim),
      pos = { 0, 0.33, -OUT / 2 - 0.12 },
    },
  }
end

return function(options)
  local scheme, width, height = options.scheme, options.width, options.height
  local x, span = (width + JAMB) / 2 - 0.04, width + 2 * JAMB + 0.04
  return place.prop(options, {
    jamb(scheme, -x, height), jamb(scheme, x, height),
    shapes.block {
      size = { span, 0.8, OUT + 0.24 }, bevel = 0.06, material = materials.stone(scheme.trim),
      pos = { 0, height - 0.04, 0.08 - OUT / 2 },
    },
    emblems.winged_sun {
      scheme = scheme, pos = { 0, height + 0.36, -OUT - 0.04 },
      scale = { math.min(span / 3, 1.5), math.min(span / 3, 1.2), 1 },
    },
    place.at({ 0, height + 0.77, 0 }, cornice(scheme, span)),
  })
end
