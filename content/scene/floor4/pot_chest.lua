-- The chest with the golden glasses, on a pedestal that carries twelve pot buttons in a ring like a clock's hours.
local C = require "lib.component"
local furniture = require "models.props.furniture"
local hall = require "scene.floor4.hall"
local items = require "models.items"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local shapes = require "lib.shapes"
local storage = require "models.props.storage"
local tables = require "lib.tables"
local vector = require "lib.vector"

local storey, BRASS = hall.storey, materials.BRASS
local ALONG, OUT, HEIGHT, DEPTH = -3, 0.85, 2, 1.3
local RING_HEIGHT, RING_RADIUS, FACE = 0.98, 0.52, -DEPTH / 2 + 0.02
local GOLDEN_GLASSES = 26

local chest = {
  OFF_COLOR = "#808080", ON_COLOR = "#FFFFFF",
  RING = storey.point("SE", ALONG, RING_HEIGHT, OUT - FACE),
  TOP = storey.point("SE", ALONG, HEIGHT + 0.6, OUT),
}

local function at_hour(hour, z)
  return { RING_RADIUS * vector.sin(hour * 30), RING_HEIGHT + RING_RADIUS * vector.cos(hour * 30), z }
end

local function button(hour, name)
  return {
    name = name, pos = at_hour(hour, FACE - 0.03),
    shapes.cylinder {
      radius = 0.112, height = 0.05, bevel = 0.012, material = materials.CREAM, rot = shapes.AXIS_FRONT,
    },
    shapes.disc { radius = 0.1, material = materials.picture("floor4/pot_button", 0.3), pos = { 0, 0, -0.052 } },
  }
end

local function bezel(hour)
  return shapes.torus {
    radius = 0.118, thickness = 0.014, sides = 16, steps = 4, material = BRASS, pos = at_hour(hour, FACE - 0.04),
    rot = shapes.AXIS_FRONT,
  }
end

local pedestal = {
  furniture.plinth { scheme = storey.scheme, size = { 2, 0.3, DEPTH } },
  shapes.block { size = { 1.76, HEIGHT - 0.1, DEPTH - 0.1 }, bevel = 0.04, cell = 0.3, material = materials.SAND },
  shapes.block {
    size = { 2, 0.14, DEPTH + 0.1 }, bevel = 0.05, cell = 0.3, worn = 1.12, material = materials.PALE,
    pos = { 0, HEIGHT - 0.14, 0 },
  },
  shapes.cylinder {
    radius = 0.69, height = 0.07, sides = 32, material = materials.TEAL, pos = { 0, RING_HEIGHT, FACE + 0.04 },
    rot = shapes.AXIS_FRONT,
  },
  shapes.torus {
    radius = 0.69, thickness = 0.03, sides = 32, material = BRASS, pos = { 0, RING_HEIGHT, FACE - 0.03 },
    rot = shapes.AXIS_FRONT,
  },
  tables.times(12, bezel),
  shapes.ball { radius = { 0.13, 0.13, 0.05 }, material = BRASS, pos = { 0, RING_HEIGHT, FACE - 0.03 } },
  -- Twelve is marked.
  shapes.extrusion {
    outline = outline.star(5, 0.12, 0.055), depth = 0.08, bevel = 0.012, material = BRASS,
    pos = { 0, RING_HEIGHT + 0.75, FACE - 0.05 },
  },
}

chest.node = storey.on_wall("SE", ALONG, 0, OUT, {
  { name = "Pedestal", C.Renderer { fixed = true }, pedestal },
  -- One object stands in for the twelve while nobody is pressing them.
  { name = "quor_4f_shikake_tsubo_buttonGrp", C.Renderer { color = chest.OFF_COLOR }, tables.times(12, button) },
  {
    name = "quor_4f_shikake_tsubo_button", active = false,
    tables.times(12, function(hour) return button(hour, "quor_4f_shikake_tsubo_button" .. hour) end),
  },
  storage.chest {
    name = "Chest", pos = { 0, HEIGHT, -0.1 }, size = { 1.5, 0.6, 0.9 }, lid = { name = "Lid" }, hinge_yaw = -120,
    detail = 1.3,
    { name = "Glasses", pos = { 0, 0.45, 0 }, rot = { 30, 0, 0 }, scale = 0.8, items.model(GOLDEN_GLASSES) },
  },
})

return chest
