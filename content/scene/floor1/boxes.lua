-- The locks that stand on the floor of 1F: the letter box, the treasure box, and the altar with the colour buttons.
local C = require "lib.component"
local air = require "models.effects.air"
local cats = require "scene.cats"
local emblems = require "models.props.emblems"
local furniture = require "models.props.furniture"
local hall = require "scene.floor1.hall"
local items = require "models.items"
local materials = require "lib.materials"
local outline = require "lib.outline"
local palette = require "lib.palette"
local place = require "lib.place"
local shapes = require "lib.shapes"
local storage = require "models.props.storage"
local tables = require "lib.tables"
local vector = require "lib.vector"

local storey = hall.storey
local scheme, box, BRASS = storey.scheme, shapes.box, materials.BRASS
local FIXED = C.Renderer { fixed = true }
local BOX_CRYSTAL, RISING_CRYSTAL, ROPE, RING_COIN = 8, 9, 13, 36
local CHEST, STAND_HEIGHT, TILE_Y, TILE_PITCH = { 1.8, 0.72, 0.95 }, 1, 0.38, 0.29
local ALTAR, BUTTON_Y, BUTTON_PITCH = { 1.7, 2.1, 1 }, 1.22, 0.35

-- Where a lock stands, with the middle of its `face` and of its `top` for the cameras.
local function site(x, z, yaw, face, top)
  local function point(offset) return vector.add({ x, 0, z }, vector.turn(offset, yaw)) end
  local inside = { point { 0, top - 0.15, 0 }, { 1, 0.3, 1.5 } }
  return { x = x, z = z, yaw = yaw, face = point(face), top = point { 0, top, 0 }, inside = inside }
end

local function stand_at(where, node) return storey.at(where.x, where.z, node, where.yaw) end

local CHEST_FACE = { 0, STAND_HEIGHT + TILE_Y, -CHEST[3] / 2 }
local boxes = {
  LETTERS = site(4.9, 0.9, 84, CHEST_FACE, STAND_HEIGHT + CHEST[2]),
  TREASURE = site(-6, 2.4, 286, CHEST_FACE, STAND_HEIGHT + CHEST[2]),
  ALTAR = site(-6.3, -1.45, 258, { 0, BUTTON_Y + 0.15, -ALTAR[3] / 2 }, ALTAR[2]),
}

-- Tiles on a chest's front, each in a rim of its colour.
local function tiles(faces, rims)
  return place.at({ 0, TILE_Y, -CHEST[3] / 2 }, place.row(#rims, TILE_PITCH, function(index)
    return {
      box { size = { TILE_PITCH - 0.006, 0.37, 0.05 }, bevel = 0.018, material = rims[index] },
      box {
        name = "Tile" .. index, size = { 0.22, 0.29, 0.03 }, bevel = 0.012, material = materials.CREAM,
        pos = { 0, 0, -0.02 }, emblems.tile_face { faces = faces, size = 0.21, pos = { 0, 0, -0.015 } },
      },
    }
  end))
end

local function stand(name, where)
  return stand_at(where, furniture.plinth { name = name, scheme = scheme, size = { 2.05, STAND_HEIGHT, 1.15 }, FIXED })
end

local function chest(where, options)
  local common = { pos = { 0, STAND_HEIGHT, 0 }, size = CHEST, lid = { name = "Lid" }, hinge_yaw = 0 }
  return stand_at(where, storage.chest(tables.merge(common, options)))
end

local INNER_WIDTH, INNER_DEPTH, FALSE_BOTTOM_Y = CHEST[1] - 0.2, CHEST[3] - 0.22, CHEST[2] / 2 + 0.16

local false_bottom = {
  name = "quor_1f_shikake_box_soko_futa", pos = { 0, FALSE_BOTTOM_Y, INNER_DEPTH / 2 },
  box {
    size = { INNER_WIDTH, 0.04, INNER_DEPTH }, bevel = 0.015, cell = 0.25, material = materials.cloth(scheme.deep),
    pos = { 0, 0, -INNER_DEPTH / 2 },
  },
  shapes.torus { radius = 0.06, thickness = 0.014, material = BRASS, pos = { 0, 0.03, 0.12 - INNER_DEPTH } },
}

-- The coin's gleam shows through the seam round the false bottom, and goes with it.
local hidden_coin = {
  name = "Coin",
  place.at({ 0, CHEST[2] / 2 + 0.05, -0.05 }, items.model(RING_COIN), { -90, 180, 0 }, 0.5),
  shapes.extrusion {
    outline = outline.rect(INNER_WIDTH + 0.07, INNER_DEPTH + 0.07),
    holes = { outline.rect(INNER_WIDTH - 0.03, INNER_DEPTH - 0.03) },
    depth = 0.01, material = materials.glow("#FFF0A0", 3), pos = { 0, FALSE_BOTTOM_Y + 0.02, 0 }, rot = shapes.FACE_UP,
  },
  air.sparkles { area = { 1.6, 0.1, 0.1 }, pos = { 0, FALSE_BOTTOM_Y + 0.03, INNER_DEPTH / 2 - 0.04 }, scale = 0.4 },
}

local RED, BLUE = materials.paint(palette.red), materials.paint(scheme.main)

local letter_box = chest(boxes.LETTERS, {
  name = "quor_1f_shikake_box", wood = materials.wood "#F2E6D0",
  tiles(emblems.LETTER_FACES, { RED, BLUE, RED, BLUE, RED }), false_bottom, hidden_coin,
  {
    name = "Crystal", pos = { 0, FALSE_BOTTOM_Y + 0.16, 0 }, rot = { 70, 50, 0 }, scale = 0.55,
    items.model(BOX_CRYSTAL),
  },
})

local treasure_box = chest(boxes.TREASURE, {
  name = "TreasureBox", wood = materials.wood "#4A6CB0", tiles(emblems.DIGIT_FACES, { BRASS, BRASS, BRASS, BRASS }),
  { name = "Rope", pos = { 0, CHEST[2] / 2 + 0.2, 0 }, rot = { 65, 0, 0 }, scale = 0.7, items.model(ROPE) },
})

-- The pierced plate's picture on the stand says where the digits come from.
local treasure_plaque = stand_at(boxes.TREASURE, {
  pos = { 0, 0.68, -0.56 }, box { size = { 0.54, 0.43, 0.08 }, bevel = 0.02, material = BRASS },
  shapes.panel { size = { 0.48, 0.377 }, material = materials.picture "floor1/plate_emblem", pos = { 0, 0, -0.042 } },
})

local function altar()
  local width, height, depth = table.unpack(ALTAR)
  local function bezel()
    return shapes.torus { radius = 0.14, thickness = 0.022, sides = 18, material = BRASS, rot = shapes.AXIS_FRONT }
  end
  return {
    name = "Altar", FIXED,
    furniture.plinth { scheme = scheme, size = { width + 0.2, 0.6, depth + 0.2 } },
    shapes.block { size = ALTAR, bevel = 0.04, cell = 0.3, material = materials.stone(scheme.wall) },
    shapes.block {
      size = { width + 0.24, 0.15, depth + 0.24 }, bevel = 0.05, cell = 0.3, material = materials.stone(scheme.trim),
      pos = { 0, height - 0.14, 0 },
    },
    shapes.panel {
      size = { 1.5, 1 }, cell = 0.3, material = materials.picture "floor1/bells",
      pos = { 0, BUTTON_Y + 0.2, -depth / 2 - 0.01 },
    },
    place.at({ 0, BUTTON_Y, -depth / 2 - 0.02 }, place.row(4, BUTTON_PITCH, bezel)),
    place.mirror(shapes.rod {
      from = { width / 2 - 0.02, 0.6, -depth / 2 }, to = { width / 2 - 0.02, height - 0.14, -depth / 2 }, radius = 0.05,
      material = BLUE,
    }),
    emblems.winged_sun { scheme = scheme, pos = { 0, 0.76, -depth / 2 - 0.01 }, scale = 0.42 },
    shapes.torus { radius = 0.34, thickness = 0.05, sides = 20, material = BRASS, pos = { 0, height + 0.02, 0 } },
    shapes.disc { radius = 0.33, material = materials.SOOT, pos = { 0, height + 0.02, 0 }, rot = shapes.FACE_UP },
    place.at({ 0, height + 0.01, 0 }, place.ring(12, shapes.leaf {
      length = 0.3, width = 0.2, bend = 0.12, material = BLUE, pos = { 0, 0, -0.34 }, rot = { -25, 0, 0 },
    })),
    place.at({ 0, BUTTON_Y + 0.2, -depth / 2 - 0.01 }, place.grid(2, 2, { 1.5, 1 }, emblems.rivet { scale = 1.5 })),
  }
end

local function colour_button(index)
  return shapes.ball {
    name = "quor_1f_shikake_color_button" .. index, radius = { 0.125, 0.125, 0.07 }, sides = 18,
    material = materials.paint("#FFFFFF", 0.6), C.Renderer { color = cats.EYES_OFF },
  }
end

-- The gimmick lifts the crystal to this local height, which its parent puts just above the altar.
local RISEN_HEIGHT, HOVER, SUNK = 2.97, 0.6, 1.2

boxes.RISEN_CRYSTAL = { vector.add(boxes.ALTAR.top, { 0, HOVER, 0 }), { 0.8, 0.9, 0.8 } }

local crystal_well = {
  name = "CrystalWell", pos = { 0, ALTAR[2] + HOVER - RISEN_HEIGHT, 0 },
  {
    name = "Crystal", pos = { 0, RISEN_HEIGHT - SUNK, 0 }, active = false,
    place.at({ 0, 0, 0 }, items.model(RISING_CRYSTAL), 0, 0.5), air.sparkles { scale = 0.4 },
  },
}

boxes.objects = {
  stand("LetterStand", boxes.LETTERS), stand("TreasureStand", boxes.TREASURE), treasure_plaque,
  stand_at(boxes.ALTAR, altar()),
}

boxes.parts = {
  letter_box, treasure_box,
  stand_at(boxes.ALTAR, {
    {
      name = "quor_1f_shikake_color", pos = { 0, BUTTON_Y, -ALTAR[3] / 2 - 0.02 },
      place.row(4, BUTTON_PITCH, colour_button),
    },
    crystal_well,
  }),
}

return boxes
