-- What stands in a crypt.
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local BRASS, ball = materials.BRASS, shapes.ball

local crypt = {}

local CASE = outline.symmetric(outline.smooth({
  { 0.4, 0 }, { 0.36, 0.5 }, { 0.5, 1.5 }, { 0.62, 2.25 }, { 0.5, 2.62 }, { 0.44, 3.05 }, { 0.12, 3.36 },
}, 16))

-- A calm golden face in a striped headdress.
local function mask(enamel)
  local function stripe(index)
    local material = index % 2 == 0 and BRASS or enamel
    return shapes.box { size = { 0.2, 0.11, 0.2 }, bevel = 0.03, material = material, pos = { 0.3, 0, 0 } }
  end
  return {
    ball { radius = { 0.42, 0.42, 0.2 }, material = enamel, pos = { 0, 0.06, 0.02 } },
    ball { radius = { 0.25, 0.3, 0.2 }, material = materials.paint("#E8B45C", 0.6), pos = { 0, -0.02, -0.1 } },
    ball { radius = { 0.035, 0.06, 0.04 }, sides = 6, material = BRASS, pos = { 0, -0.05, -0.29 } },
    shapes.box { size = { 0.5, 0.07, 0.3 }, bevel = 0.03, material = BRASS, pos = { 0, 0.18, -0.12 } },
    shapes.rod { from = { 0, -0.3, -0.2 }, to = { 0, -0.46, -0.22 }, radius = 0.04, material = enamel },
    place.mirror {
      ball { radius = { 0.065, 0.022, 0.02 }, sides = 8, material = materials.BLACK, pos = { 0.1, 0.04, -0.275 } },
      place.at({ 0, -0.38, -0.08 }, place.row(6, { 0, 0.105, 0 }, stripe)),
    },
  }
end

-- A painted mummy case, 3.4 tall, with its arms crossed: `scheme`, and the `color` of its enamel.
function crypt.mummy_case(options)
  local enamel, wood = materials.paint(options.color or "#33548E"), materials.paint("#D8A860", 0.3)
  local function band(index)
    local y = 0.2 + index * 0.3
    return shapes.box {
      size = { 0.6 + y * 0.2, 0.12, 0.06 }, bevel = 0.02, material = index % 2 == 0 and enamel or materials.RED,
      pos = { 0, y, -0.62 },
    }
  end
  return place.prop(options, {
    shapes.extrusion { outline = CASE, depth = 0.62, bevel = 0.12, cell = 0.4, material = wood, pos = { 0, 0, -0.31 } },
    shapes.block { size = { 0.9, 0.3, 0.9 }, bevel = 0.1, material = enamel, pos = { 0, 0, -0.45 } },
    place.at({ 0, 2.9, -0.6 }, mask(enamel)), tables.times(4, band),
    shapes.panel {
      size = { 0.24, 1.25 }, material = materials.picture(("ornament/%s/jamb"):format(options.scheme.name)),
      pos = { 0, 0.98, -0.66 },
    },
    place.mirror {
      shapes.rod { from = { 0.42, 1.75, -0.6 }, to = { -0.14, 2.05, -0.68 }, radius = { 0.11, 0.07 }, material = wood },
      ball { radius = 0.09, sides = 8, material = BRASS, pos = { 0.2, 2.08, -0.7 } },
    },
  })
end

-- A stone tomb on a step, 4.2 long (in x), with a mummy case lying on it: `scheme`.
function crypt.tomb(options)
  local scheme = options.scheme
  local function slab(size, y, color)
    return shapes.block { size = size, bevel = 0.06, cell = 0.35, material = materials.stone(color), pos = { 0, y, 0 } }
  end
  return place.prop(options, {
    slab({ 4.9, 0.25, 2.7 }, 0, scheme.wall), slab({ 4, 0.95, 1.7 }, 0.25, scheme.trim),
    slab({ 4.25, 0.18, 1.95 }, 1.2, scheme.trim),
    shapes.panel {
      size = { 3.7, 0.62 }, cell = 0.4, repeats = { 3, 1 }, pos = { 0, 0.74, -0.86 },
      material = materials.picture(("ornament/%s/frieze"):format(scheme.name)),
    },
    crypt.mummy_case { scheme = scheme, color = "#2B7F7C", pos = { 1.7, 1.38, 0 }, rot = { 90, -90, 0 } },
  })
end

-- A heap of gold with a few gems in it, 1.5 across.
function crypt.hoard(options)
  local roll = random.new(options.seed or 1)
  local function on_heap(index)
    local distance = 0.125 * math.sqrt(index)
    local pose = {
      pos = vector.polar(index * 137.5, distance, math.max(0.01, 0.38 - 0.75 * distance * distance)),
      rot = { roll(-28, 28), 0, roll(-28, 28) },
    }
    if index % 11 == 3 then
      return ball(tables.merge(pose, {
        radius = 0.09, sides = 5, material = index % 2 == 0 and materials.RUBY or materials.TEAL,
      }))
    end
    return shapes.cylinder(tables.merge(pose, { radius = 0.11, height = 0.03, sides = 8, material = BRASS }))
  end
  return place.prop(options, {
    ball { radius = { 0.62, 0.36, 0.62 }, material = materials.paint("#C88C34", 0.6) }, tables.times(44, on_heap),
  })
end

-- A round-shouldered urn, 1 tall, whose flat lid shows a `picture`.
function crypt.urn(options)
  return place.prop(options, {
    shapes.lathe {
      profile = { { 0.17, 0 }, { 0.21, 0.2 }, { 0.31, 0.6 }, { 0.27, 0.8 }, { 0.2, 0.88 } }, smooth = true, sides = 16,
      material = materials.paint("#3A5AA0", 0.6),
    },
    shapes.torus { radius = 0.305, thickness = 0.022, sides = 16, steps = 4, material = BRASS, pos = { 0, 0.62, 0 } },
    shapes.cylinder { radius = 0.21, height = 0.06, bevel = 0.02, sides = 12, material = BRASS },
    shapes.cylinder { radius = 0.31, height = 0.12, bevel = 0.03, sides = 20, material = BRASS, pos = { 0, 0.87, 0 } },
    options.picture and shapes.disc {
      radius = 0.27, material = materials.picture(options.picture), pos = { 0, 0.995, 0 }, rot = shapes.FACE_UP,
    } or false,
  })
end

return crypt
