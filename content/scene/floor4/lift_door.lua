-- The stone door to the stairs, with its five lifts, their dials and their buttons.
local emblems = require "models.props.emblems"
local hall = require "scene.floor4.hall"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local box, BRASS = shapes.box, materials.BRASS
local storey, DOORWAY = hall.storey, hall.LIFT_DOORWAY

-- The gimmick gives the lifts' heights in the door's own units. Its scale and origin turn those into a hand's reach.
local SCALE, LOWEST_LIFT, LIFT_STEP = 6, -0.707651, 0.03565
local LEVEL0, STEP, SPACING = 1.75, LIFT_STEP * SCALE, 0.266
local ORIGIN = LEVEL0 - LOWEST_LIFT * SCALE
local SET_BACK, DIAL_OUT, BUTTON_HEIGHT = 0.3, 0.11, LEVEL0 - 0.42

local door = {
  STEP = STEP, SPACING = SPACING,
  -- The middle dial's face at the lowest level.
  LOWEST_DIAL = storey.point("S", DOORWAY.along, LEVEL0, DIAL_OUT - SET_BACK),
  -- The local height of its origin when it has risen clear of the doorway.
  RISEN = storey.floor + ORIGIN + DOORWAY.height + 0.1,
}

local function column_x(index) return (index - 3) * SPACING end

local function slab()
  local middle = LEVEL0 + STEP * 1.3
  local function border(size, pos) return box { size = size, bevel = 0.02, material = BRASS, pos = pos } end
  local function picture(name, size, pos, uv)
    return shapes.panel { size = size, uv = uv, material = materials.picture("ornament/floor4/" .. name), pos = pos }
  end
  return {
    shapes.block {
      size = { DOORWAY.width + 0.2, DOORWAY.height + 0.1, 0.3 }, bevel = 0.04, cell = 0.3,
      material = materials.stone "#33548E", pos = { 0, 0, 0.15 },
    },
    box {
      size = { 1.5, 1.74, 0.06 }, faces = "front", cell = 0.2, material = materials.stone "#F8E6BC",
      pos = { 0, middle, 0 },
    },
    place.at({ 0, middle, -0.03 }, {
      place.mirror(border({ 0.07, 1.81, 0.08 }, { 0.76, 0, 0 })),
      place.mirror(border({ 1.56, 0.07, 0.08 }, { 0, 0.87, 0 }), "y"),
    }),
    place.at({ 0, LEVEL0 + STEP * 2, -0.03 }, {
      place.row(5, { 0, STEP, 0 }, box { size = { 1.46, 0.016, 0.01 }, material = materials.TEAL }),
      place.row(5, SPACING, box { size = { 0.045, STEP * 4.5, 0.016 }, material = materials.SOOT }),
    }),
    picture("skirting", { 2.2, 0.75 }, { 0, 0.5, -0.005 }, { 0, 0, 1.5, 1 }),
    place.mirror(picture("jamb", { 0.24, 2.7 }, { 0.99, 2.45, -0.005 }, { 0, 0, 1, 1.4 })),
    shapes.torus {
      radius = 0.46, thickness = 0.035, sides = 28, material = BRASS, pos = { 0, 3.48, -0.01 }, rot = shapes.AXIS_FRONT,
    },
  }
end

-- A lift lies on its back, because its dial turns about y.
local function lift(index)
  return {
    name = "quor_4f_shikake_takasa_rift" .. index, rot = shapes.AXIS_FRONT, scale = 1 / SCALE,
    pos = { column_x(index) / SCALE, LOWEST_LIFT, -0.035 / SCALE },
    shapes.block { size = { 0.09, 0.04, 0.26 }, bevel = 0.015, material = materials.BRONZE },
    {
      name = "quor_4f_shikake_takasa_dial" .. index,
      shapes.cylinder { radius = 0.122, height = DIAL_OUT - 0.036, bevel = 0.012, sides = 24, material = BRASS },
      shapes.disc {
        radius = 0.11, material = materials.picture("floor4/dial", 0.2), pos = { 0, DIAL_OUT - 0.034, 0 },
        rot = shapes.FACE_UP,
      },
    },
  }
end

local function button(index)
  return {
    name = "quor_4f_shikake_takasa_button" .. index, pos = { column_x(index), BUTTON_HEIGHT, -0.06 },
    box { size = { 0.21, 0.21, 0.09 }, bevel = 0.03, material = BRASS },
    shapes.extrusion {
      outline = outline.circle(0.08, 3), depth = 0.03, bevel = 0.008, material = materials.RED,
      pos = { 0, -0.015, -0.05 },
    },
  }
end

local from_the_floor = { pos = { 0, -ORIGIN / SCALE, 0 }, scale = 1 / SCALE }

door.node = {
  name = "quor_4f_tobira", pos = storey.point("S", DOORWAY.along, ORIGIN, -SET_BACK), rot = { 0, 180, 0 },
  scale = SCALE,
  tables.merge(from_the_floor, {
    slab(), emblems.scarab { name = "Scarab", pos = { 0, 3.48, 0 }, rot = { 0, 0, 180 }, scale = 0.72, detail = 1.5 },
  }),
  tables.merge(from_the_floor, { name = "quor_4f_shikake_takasa", tables.times(5, button) }),
  tables.times(5, lift),
}

return door
