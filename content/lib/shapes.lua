-- Constructors that make a node of one shape: `box { size = { 2, 1, 1 }, bevel = 0.04, material = wood, pos = ... }`.
-- They take a node's fields (a number for `rot` is a yaw), `material`, children, and the shape's own fields, which
-- src/engine/shapes/solids.h and retouch.h list.
local place = require "lib.place"
local random = require "lib.random"
local tables = require "lib.tables"
local vector = require "lib.vector"

local shapes = {}

local METAL_DOME = 0.3
local GRAINS = { stone = true, wood = true, plaster = true }

-- Shows each piece a different patch of its grain.
local function grain_offset(pos)
  local roll = random.new(vector.dot(pos, { 1.7, 13.1, 5.3 }))
  return { roll(), roll() }
end

local function constructor(kind)
  return function(options)
    local shape, material = { kind = kind }, assert(options.material, "a shape needs a material")
    for field, value in next, options do
      if type(field) == "string" and field ~= "material" and not place.NODE_FIELDS[field] then shape[field] = value end
    end
    if material.finish == "metal" then shape.dome = shape.dome or METAL_DOME end
    if GRAINS[material.picture] and options.pos then shape.uv_offset = shape.uv_offset or grain_offset(options.pos) end
    local node = place.prop(options, {})
    node.shape, node.material = shape, material
    return node
  end
end

for _, kind in ipairs { "box", "lathe", "ellipsoid", "torus", "extrusion", "tube", "panel", "disc", "crystal" } do
  shapes[kind] = constructor(kind)
end
shapes.ball = shapes.ellipsoid

local function without(options, ...)
  local rest = tables.merge(options)
  for _, field in ipairs { ... } do rest[field] = nil end
  return rest
end

-- A box that stands on `pos` instead of being centred there.
function shapes.block(options)
  local pos = vector.add(options.pos or { 0, 0, 0 }, { 0, options.size[2] / 2, 0 })
  return shapes.box(tables.merge(options, { pos = pos }))
end

-- Stands on y = 0: `radius`, `height`, `bevel`, and `top` for another radius up there (0 makes a cone).
function shapes.cylinder(options)
  local radius, height, bevel = options.radius, options.height, options.bevel
  local top = options.top or radius
  local profile = { { 0, 0 }, { radius, 0 }, { top, height }, top > 0 and { 0, height } or nil }
  if bevel then
    profile = {
      { 0, 0 }, { radius - bevel, 0 }, { radius, bevel },
      { top, height - bevel }, { top - bevel * 0.3, height - bevel * 0.3 }, { top - bevel, height }, { 0, height },
    }
  end
  return shapes.lathe(tables.merge(without(options, "radius", "height", "bevel", "top"), { profile = profile }))
end

-- A straight tube: `from`, `to`, `radius`.
function shapes.rod(options)
  return shapes.tube(tables.merge(without(options, "from", "to"), { path = { options.from, options.to } }))
end

-- Takes `rows` of points, or `point(u, v)` sampled in `cells` = { across, up }. Seen from outside, u runs from 0 to 1
-- to the right and v upwards.
function shapes.surface(options)
  local rows = options.rows or tables.times(options.cells[2] + 1, function(row)
    return tables.times(options.cells[1] + 1, function(column)
      return options.point((column - 1) / options.cells[1], (row - 1) / options.cells[2])
    end)
  end)
  return constructor("surface")(tables.merge(without(options, "point", "cells"), { rows = rows }))
end

-- A pointed leaf or petal that grows up from the origin: `length`, `width`, `bend` (its tip leans to the front).
function shapes.leaf(options)
  local length, width, bend = options.length, options.width, options.bend or 0
  local function point(u, v)
    local x = (u - 0.5) * width * vector.sin(14 + 165 * v) ^ 0.7
    return { x, v * length, 0.8 * x * x / width - bend * v * v }
  end
  return shapes.surface(tables.merge({ cells = { 2, 5 }, point = point }, without(options, "length", "width", "bend")))
end

-- The `rot` that lays a panel, disc or extrusion on the floor (its top edge to +z), or turns it to face down.
shapes.FACE_UP = { 90, 0, 0 }
shapes.FACE_DOWN = { -90, 0, 0 }
-- The `rot` that points the y axis of a lathe, cylinder or torus to the front, or to the right.
shapes.AXIS_FRONT = { -90, 0, 0 }
shapes.AXIS_RIGHT = { 0, 0, -90 }

return shapes
