-- The north-east wall: the frieze of five creatures, and the left and right buttons under the door that they open.
local C = require "lib.component"
local emblems = require "models.props.emblems"
local hall = require "scene.floor1.hall"
local items = require "models.items"
local materials = require "lib.materials"
local outline = require "lib.outline"
local palette = require "lib.palette"
local place = require "lib.place"
local shapes = require "lib.shapes"

local storey, niche = hall.storey, hall.NICHE
local scheme, box, BRASS = storey.scheme, shapes.box, materials.BRASS
local FIXED, TRIM = C.Renderer { fixed = true }, materials.stone(scheme.trim)
local PIERCED_PLATE = 12
local FRIEZE_ALONG, FRIEZE_Y, FRIEZE_SIZE = 1.8, 3.05, { 1, 0.35 }
local BUTTON_Y, BUTTON_X = 1.85, 0.38
-- Where the gimmick expects the door.
local DOOR = { 8.619, 3.073849, 5.247 }

local frieze = {
  MIDDLE = storey.point("NE", FRIEZE_ALONG, FRIEZE_Y, 0.1),
  PANEL = storey.point("NE", niche.along, BUTTON_Y, 0.1),
  DOOR = DOOR,
}

local function beads()
  return place.row(5, 0.2, function(index)
    local color = index % 2 == 1 and palette.red or scheme.main
    return shapes.ball { radius = 0.065, material = materials.gem(color) }
  end)
end

local surround = {
  name = "Niche", FIXED,
  shapes.extrusion {
    outline = outline.rect(niche.width + 0.4, niche.height + 0.4), holes = { outline.rect(niche.width, niche.height) },
    depth = 0.16, bevel = 0.04, material = TRIM, pos = { 0, DOOR[2], -0.06 },
  },
  box { size = { niche.width + 0.6, 0.16, 0.4 }, bevel = 0.05, material = TRIM, pos = { 0, DOOR[2] + 0.85, -0.1 } },
  {
    name = "Panel", pos = { 0, BUTTON_Y, 0 }, FIXED,
    box { size = { 1.6, 0.86, 0.16 }, bevel = 0.05, cell = 0.25, material = materials.paint(scheme.deep) },
    place.at({ 0, 0, -0.08 }, place.grid(2, 2, { 1.42, 0.68 }, emblems.rivet { scale = 1.6 })),
    place.mirror(shapes.torus {
      radius = 0.28, thickness = 0.028, sides = 22, material = BRASS, pos = { BUTTON_X, 0, -0.09 },
      rot = shapes.AXIS_FRONT,
    }),
  },
}

local function arrow_button(name, side)
  local arrow = {
    { 0.18, 0 }, { 0.02, 0.15 }, { 0.02, 0.06 }, { -0.16, 0.06 }, { -0.16, -0.06 }, { 0.02, -0.06 }, { 0.02, -0.15 },
  }
  return storey.on_wall("NE", niche.along + side * BUTTON_X, BUTTON_Y, 0.08, {
    name = name,
    shapes.cylinder {
      radius = 0.25, height = 0.08, bevel = 0.025, sides = 22, material = materials.CREAM, rot = shapes.AXIS_FRONT,
    },
    shapes.extrusion {
      outline = outline.scaled(arrow, side, 1), depth = 0.03, bevel = 0.008, material = materials.paint(palette.ink),
      pos = { 0, 0, -0.085 },
    },
  })
end

-- Its five beads are red and blue by turns, as the creatures are.
local door = {
  name = "NicheDoor", pos = DOOR, rot = { 0, 60, 0 },
  box { size = { niche.width, niche.height, 0.06 }, cell = 0.3, material = materials.stone(scheme.wall) },
  shapes.extrusion {
    outline = outline.rect(1.12, 0.34, 0.16), depth = 0.04, bevel = 0.012, material = BRASS, pos = { 0, -0.24, -0.03 },
  },
  place.at({ 0, -0.24, -0.04 }, beads(), 0, { 1, 1, 0.6 }),
  emblems.winged_sun { scheme = scheme, pos = { 0, 0.24, -0.03 }, scale = { 0.44, 0.44, 0.2 } },
}

-- A little shrine, whose deep sides and small scale keep the frieze from being read across the hall.
local function shrine()
  local width, height = table.unpack(FRIEZE_SIZE)
  local function ledge(size, y, material)
    return box { size = size, bevel = 0.025, cell = 0.2, material = material, pos = { 0, y, -size[3] / 2 } }
  end
  local post = {
    pos = { width / 2 + 0.09, -0.42, -0.3 },
    shapes.cylinder { radius = 0.05, height = 0.84, material = materials.LAPIS },
    shapes.cylinder { radius = 0.05, top = 0.095, height = 0.14, material = BRASS, pos = { 0, 0.7, 0 } },
    shapes.cylinder { radius = 0.08, height = 0.06, bevel = 0.02, material = BRASS },
  }
  return {
    name = "Frieze", FIXED, place.mirror(post),
    ledge({ width + 0.3, 0.9, 0.06 }, 0, materials.paint(scheme.deep)),
    ledge({ width + 0.5, 0.12, 0.44 }, -0.48, TRIM), ledge({ width + 0.5, 0.12, 0.44 }, 0.48, TRIM),
    ledge({ width + 0.3, 0.36, 0.3 }, 0.7, TRIM), ledge({ width + 0.2, 0.16, 0.26 }, -0.6, TRIM),
    emblems.winged_sun { scheme = scheme, pos = { 0, 0.72, -0.3 }, scale = 0.42 },
    shapes.panel {
      size = FRIEZE_SIZE, cell = 0.2, material = materials.picture "floor1/frieze", pos = { 0, 0, -0.065 },
    },
    place.at({ 0, -height / 2 - 0.11, -0.06 }, beads(), 0, { 0.95, 0.7, 0.7 }),
  }
end

frieze.objects = {
  storey.on_wall("NE", FRIEZE_ALONG, FRIEZE_Y, 0, shrine()),
  storey.on_wall("NE", niche.along, 0, 0, surround),
  storey.on_wall("NE", niche.along, niche.sill + 0.46, -0.35, {
    name = "PiercedPlate", rot = { 14, 0, 0 }, scale = 0.9, items.model(PIERCED_PLATE),
  }),
}

frieze.parts = { door, arrow_button("quor_1f_shikake_LR_button_L", -1), arrow_button("quor_1f_shikake_LR_button_R", 1) }

return frieze
