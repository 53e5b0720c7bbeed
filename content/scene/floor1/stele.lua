-- The stele behind the ice: a grid for the pierced plate above, and a field with a sliding plate below.
local C = require "lib.component"
local air = require "models.effects.air"
local answers = require "scene.floor1.answers"
local emblems = require "models.props.emblems"
local furniture = require "models.props.furniture"
local hall = require "scene.floor1.hall"
local ice = require "models.props.ice"
local item_answers = require "models.items.answers"
local items = require "models.items"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local storey, field = hall.storey, answers.FIELD
local scheme, BRASS = storey.scheme, materials.BRASS
local PIERCED_PLATE, PLATE_SLID = 12, 39
-- The sliding plate's gimmick fixes where its outline is, and so where the stele stands.
local ALONG, PLATE_OUT, OUTLINE_Y = 3.809, 0.838, 2.22
local FACE_OUT, WIDTH, HEIGHT, DEPTH = PLATE_OUT - 0.025, 1.86, 4.85, 0.5
local FIELD_Y, GRID_Y = OUTLINE_Y - field.cell, 3.5
local GRID_SIZE = { 5 * item_answers.PLATE_CELL, 4 * item_answers.PLATE_CELL }

local function point(right, up, out) return storey.point("SE", ALONG + right, up, out or FACE_OUT) end
local function on_face(right, up, node, out) return place.at(point(right, up, out), node, 120) end

local stele = {
  GRID = point(0, GRID_Y), FIELD = point(0, FIELD_Y), OUTLINE = point(0, OUTLINE_Y), MIDDLE = point(0, 2.5),
}

local function tablet(name, picture, size, y)
  return {
    name = name, pos = { 0, y, 0 }, C.Renderer { fixed = true },
    shapes.panel { size = size, cell = 0.2, material = materials.picture(picture) },
    shapes.extrusion {
      outline = outline.rect(size[1] + 0.1, size[2] + 0.1), holes = { outline.rect(size[1], size[2]) }, depth = 0.03,
      bevel = 0.01, material = BRASS,
    },
  }
end

local stone = on_face(0, 0, {
  name = "Stele", C.Renderer { fixed = true },
  furniture.plinth { scheme = scheme, size = { WIDTH + 0.25, 0.8, DEPTH + 0.35 }, pos = { 0, 0, DEPTH / 2 } },
  shapes.extrusion {
    outline = outline.arch(WIDTH, HEIGHT), depth = DEPTH, bevel = 0.05, cell = 0.3,
    material = materials.stone "#5C7CB0",
    pos = { 0, 0, DEPTH / 2 + 0.01 },
  },
  emblems.winged_sun { scheme = scheme, pos = { 0, 4.32, 0 }, scale = 0.5 },
  tablet("Grid", "floor1/stele_grid", GRID_SIZE, GRID_Y),
  tablet("Field", "floor1/stele_field", { field.columns * field.cell, field.rows * field.cell }, FIELD_Y),
})

-- The middle of a cell of the field, on the plate that lies in its outline.
local function on_plate(column, row) return (column - 4) * field.cell, (3.5 - row) * field.cell end

local WINDOW = outline.rect(field.cell * 0.92, field.cell * 0.92, 0.04)

-- A window's gilt frame, with its number on a tab below.
local function window_frame(window, number)
  local x, y = on_plate(table.unpack(window))
  local gilt, tab = materials.paint("#E9B44C", 0.4), field.cell / 2 + 0.05
  return { pos = { x, y, -0.016 },
    shapes.extrusion { outline = outline.scaled(WINDOW, 1.16), holes = { WINDOW }, depth = 0.01, material = gilt },
    shapes.extrusion { outline = outline.rect(0.13, 0.12, 0.03), depth = 0.01, material = gilt, pos = { 0, -tab, 0 } },
    shapes.disc { radius = 0.06, material = materials.picture("floor1/number" .. number), pos = { 0, -tab, -0.008 } },
  }
end

-- A knob with arrows to all four sides. It sinks into the stone once the plate lies in its outline.
local function handle()
  local arrow = shapes.extrusion {
    outline = outline.symmetric { { 0.001, 0.112 }, { 0.044, 0.058 }, { 0.014, 0.058 }, { 0.014, 0 } }, depth = 0.01,
    material = materials.glow("#FFF8EE", 1),
  }
  return {
    name = "Handle", pos = { 0, field.cell * 0.68, -0.02 },
    C.HikidashiController { Type = "z", m_MovePos = 0.12, m_OnOpenEvent = true, m_EventNo = PLATE_SLID },
    shapes.cylinder {
      radius = 0.135, height = 0.05, bevel = 0.015, sides = 28, material = materials.paint("#D2452A", 0.4),
      rot = shapes.AXIS_FRONT,
    },
    tables.times(4, function(side) return place.at({ 0, 0, -0.052 }, arrow, { 0, 0, side * 90 }) end),
  }
end

local function sliding_plate()
  local windows = tables.map(field.windows, function(window)
    return outline.moved(WINDOW, on_plate(table.unpack(window)))
  end)
  return {
    name = "StelePlate", C.ShikakeHikidashi {},
    C.QuorItemPlate {}, C.DragTarget { onBeginDrag = "OnBeginDrag", onDrag = "OnDrag", onEndDrag = "OnEndDrag" },
    shapes.extrusion {
      outline = outline.rect(3 * field.cell + 0.1, 2 * field.cell + 0.1, 0.05), holes = windows, depth = 0.024,
      bevel = 0.005, material = materials.paint("#2F9C9A", 0.5),
    },
    tables.map(field.windows, window_frame), handle(),
  }
end

stele.objects = { stone }
stele.set_plate = on_face(0, GRID_Y, { name = "SetPlate", items.model(PIERCED_PLATE) }, FACE_OUT + 0.03)
stele.sliding_plate = tables.merge(sliding_plate(), { pos = point(0.33, 1.5, PLATE_OUT), rot = { 0, 120, 0 } })

-- Tall before the stele, and low round the mouse, so that it and the brazier behind it can be seen.
stele.ice = {
  name = "IceWall1F",
  on_face(-0.45, 0, {
    name = "Crystals", ice.cluster { width = 2.4, height = 5, seed = 11, scale = { 0.85, 1, 0.7 } },
    air.ice_sparkle { area = { 1, 1.8, 0.1 }, pos = { 0, 2.2, -0.9 } }, air.mist { pos = { 0, 0, -0.8 } },
    C.Light { color = "#58BDFF", strength = 4, offset = { 0, 1.5, -1.6 } },
  }, FACE_OUT + 0.45),
  storey.at(2.6, -6, ice.frost { width = 3, depth = 2.3 }, 150),
  storey.at(3.85, -6.1, ice.cluster { width = 1.6, height = 1.7, seed = 3, scale = 0.6 }, 140),
  storey.at(1.55, -6.7, ice.cluster { width = 1.4, height = 2.8, seed = 7, scale = 0.5 }, 190),
}

return stele
