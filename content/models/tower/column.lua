-- A painted column with a lotus capital: `scheme`, `height`, and `girth` (1 is 1.3 across the shaft).
local materials = require "lib.materials"
local place = require "lib.place"
local shapes = require "lib.shapes"

local CAPITAL_HEIGHT = 2.1

local function capital(scheme)
  local function petals(length, width, bend, lean, color)
    local petal = shapes.leaf { length = length, width = width, bend = bend, material = materials.paint(color, 0.2) }
    return place.at({ 0, 0.31, -0.61 }, petal, { -lean, 0, 0 })
  end
  return {
    place.row(3, { 0, 0.13, 0 }, function(index)
      local material = index == 2 and materials.paint(scheme.accent) or materials.BRASS
      return shapes.torus {
        radius = 0.53, thickness = 0.07, sides = 16, steps = 5, material = material, pos = { 0, 0.13, 0 },
      }
    end),
    shapes.lathe {
      profile = { { 0.5, 0.25 }, { 0.62, 0.55 }, { 0.7, 0.95 }, { 0.98, 1.35 }, { 0.95, 1.46 }, { 0.3, 1.48 } },
      smooth = true, material = materials.stone(scheme.gold),
    },
    place.ring(
      10, function(i) return petals(1.12, 0.5, 0.36, 4, i % 2 == 0 and scheme.second or scheme.accent) end, 18
    ),
    place.ring(10, petals(0.86, 0.42, 0.2, 10, scheme.main)),
    shapes.block {
      size = { 1.45, 0.66, 1.45 }, bevel = 0.06, cell = 0.7, material = materials.stone(scheme.trim),
      pos = { 0, 1.45, 0 },
    },
  }
end

return function(options)
  local scheme, girth, neck = options.scheme, options.girth or 1, options.height - CAPITAL_HEIGHT
  return place.prop(options, { {
    scale = { girth, 1, girth },
    shapes.cylinder { radius = 0.92, height = 0.26, bevel = 0.06, sides = 20, material = materials.stone(scheme.wall) },
    shapes.torus { radius = 0.66, thickness = 0.13, material = materials.stone(scheme.trim), pos = { 0, 0.34, 0 } },
    shapes.lathe {
      profile = {
        { 0.56, 0.3 }, { 0.66, neck * 0.16 }, { 0.66, neck * 0.33 }, { 0.62, neck * 0.53 }, { 0.57, neck * 0.76 },
        { 0.52, neck },
      },
      smooth = true, sides = 18, material = materials.picture("ornament/" .. scheme.name .. "/column"),
    },
    place.at({ 0, neck, 0 }, capital(scheme)),
  } })
end
