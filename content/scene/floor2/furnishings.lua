-- What can be looked at or opened on 2F, apart from the dice and the cats.
local C = require "lib.component"
local air = require "models.effects.air"
local emblems = require "models.props.emblems"
local furniture = require "models.props.furniture"
local games = require "models.props.games"
local hall = require "scene.floor2.hall"
local ice = require "models.props.ice"
local items = require "models.items"
local library = require "models.props.library"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local shapes = require "lib.shapes"
local storage = require "models.props.storage"
local tables = require "lib.tables"
local upper_rope = require "scene.floor3.rope"
local vector = require "lib.vector"
local vessels = require "models.props.vessels"

local storey, BRASS, CRACK = hall.storey, materials.BRASS, hall.CRACK
local on_wall, scheme = storey.on_wall, storey.scheme
local FIXED = C.Renderer { fixed = true }
local BOX_ALONG, BOX_OUT, STAND, TILE_HEIGHT, TILE_PITCH = 2.8, 1, { 1.9, 1.35, 1.25 }, 0.78, 0.28
local LETTER_COUNT = 5
local CARTOUCHE_ALONG, CARTOUCHE_HEIGHT, CUPBOARD_ALONG = -3.1, 3.3, 2.2

local furnishings = {
  LETTERS = storey.point("SW", BOX_ALONG, TILE_HEIGHT, BOX_OUT + STAND[3] / 2),
  LETTER_BOX = storey.point("SW", BOX_ALONG, STAND[2] + 0.6, BOX_OUT),
  CARTOUCHE = storey.point("NW", CARTOUCHE_ALONG, CARTOUCHE_HEIGHT, 0.1),
  CUPBOARD = storey.point("NE", CUPBOARD_ALONG, 1.25, 1.2),
  CRACK = storey.point("SE", CRACK.along, CRACK.sill + CRACK.height / 2, 0),
  POT = vector.turn({ 1.45, storey.floor + 0.62, 4.5 }, hall.WEST),
  PATH = "ShikakeObj/Shikake2F/",
  -- Where the blue mouse waits for the rope.
  MOUSE_BOX = { { 4.846, storey.floor + 0.7, -6.638 }, { 0.8, 1.4, 0.8 } },
  DOOR_BOX = { storey.point("S", hall.DOORWAY.along, 1.8, 0), { 2.2, 3.5, 0.2 } },
}
furnishings.CRACK_BOX = { furnishings.CRACK, { 0.6, 1.2, 1 } }
furnishings.TILES = tables.times(LETTER_COUNT, function(index) return furnishings.PATH .. "Stand/Tile" .. index end)

-- The rope-bound oval that both the letters and their clue stand in.
local function cartouche(width, height, face)
  local rim = outline.rect(width + 0.1, height + 0.1, height / 2 + 0.04)
  return {
    shapes.extrusion { outline = rim, depth = 0.07, bevel = 0.025, material = BRASS, pos = { 0, 0, -0.02 } },
    shapes.extrusion {
      outline = outline.rect(width, height, height / 2 - 0.01), depth = 0.02, material = face, pos = { 0, 0, -0.05 },
    },
    shapes.box {
      size = { 0.06, height + 0.16, 0.09 }, bevel = 0.025, material = BRASS, pos = { width / 2 + 0.07, 0, -0.02 },
    },
  }
end

local function letter_tile(index)
  return {
    name = "Tile" .. index, shapes.box { size = { 0.24, 0.28, 0.04 }, bevel = 0.018, material = materials.CREAM },
    emblems.tile_face { faces = emblems.LETTER_FACES, size = 0.22, pos = { 0, 0, -0.02 } },
  }
end

furnishings.letter_box = on_wall("SW", BOX_ALONG, 0, BOX_OUT, {
  {
    name = "Stand", FIXED,
    shapes.block {
      size = { STAND[1] + 0.2, 0.2, STAND[3] + 0.16 }, bevel = 0.05, material = materials.stone(scheme.trim),
    },
    shapes.block { size = STAND, bevel = 0.04, cell = 0.2, material = materials.stone "#4C8660" },
    shapes.block {
      size = { STAND[1] + 0.2, 0.14, STAND[3] + 0.16 }, bevel = 0.05, material = materials.stone(scheme.trim),
      pos = { 0, STAND[2] - 0.13, 0 },
    },
    place.at({ 0, TILE_HEIGHT, -STAND[3] / 2 }, {
      cartouche(1.6, 0.38, materials.LAPIS),
      place.at({ 0, 0, -0.07 }, place.row(LETTER_COUNT, TILE_PITCH, letter_tile)),
    }),
  },
  storage.chest {
    name = "LetterBox", pos = { 0, STAND[2], 0 }, size = { 1.45, 0.62, 0.9 }, wood = materials.wood "#4A6AA0",
    hinge_yaw = 0, lid = { name = "Lid" },
    emblems.winged_sun { scheme = scheme, pos = { 0, 0.34, -0.46 }, scale = 0.38 },
    { name = "Crystal5", pos = { 0, 0.45, 0 }, rot = { 60, 20, 0 }, scale = 0.5, items.model(5) },
  },
})

local clue = on_wall("NW", CARTOUCHE_ALONG, CARTOUCHE_HEIGHT, 0, {
  name = "Cartouche", FIXED,
  shapes.box { size = { 1.9, 1.5, 0.12 }, bevel = 0.05, cell = 0.2, material = materials.stone "#4C8660" },
  place.grid(2, 2, { 1.66, 1.26 }, emblems.rivet { pos = { 0, 0, -0.06 }, scale = 2 }),
  emblems.winged_sun { scheme = scheme, pos = { 0, 0.42, -0.07 }, scale = 0.5 },
  place.at({ 0, -0.15, -0.06 }, {
    cartouche(1.12, 0.3, materials.matte(scheme.light)),
    shapes.panel { size = { 1, 0.2 }, material = materials.picture "floor2/cartouche", pos = { 0, 0, -0.063 } },
  }),
})

local DOOR_REST = { x = -0.47, y = 1.28, z = -0.442 }
local inlay = shapes.panel { size = { 0.5, 1.4 }, material = materials.picture "floor2/door", pos = { 0, 0, -0.116 } }

local cupboard = on_wall("NE", CUPBOARD_ALONG, 0, 0.7, storage.cupboard {
  name = "Cupboard2F", tag = "Shoji2F", sliding = true, trim = materials.paint(scheme.main, 0.2), FIXED,
  left = { name = "Door", inlay }, right = { inlay },
  C.ShojiController { m_Shoji1Obj = "Door", m_OpenPos1 = { -DOOR_REST.x - 0.06, DOOR_REST.y, DOOR_REST.z } },
  shapes.block {
    size = { 0.5, 0.06, 0.4 }, bevel = 0.025, material = materials.cloth "#9A3434", pos = { -0.48, 1.31, 0.05 },
  },
  { name = "Coin35", pos = { -0.48, 1.56, 0.05 }, rot = { -18, 180, 0 }, scale = 0.42, items.model(35) },
  place.at({ -0.5, 0.4, 0 }, place.row(3, 0.26, function(index)
    return games.piece { spool = index == 2, scale = 0.36 }
  end)),
  vessels.ewer { pos = { -0.7, 2.3, 0 }, scale = 0.6, glaze = "lapis" },
  furniture.scrolls { pos = { 0.5, 2.3, 0 }, rot = -15 },
})

furnishings.objects = {
  clue, cupboard,
  { name = "Pot21", pos = furnishings.POT, rot = { 0, hall.WEST, 0 }, items.model(21) },
  on_wall("SE", CRACK.along, CRACK.sill, -0.42, {
    library.gem_stand { name = "GemStand2F", scale = 1.3, FIXED },
    { name = "Crystal6", pos = { 0, 0.5, 0 }, rot = { 0, 20, 0 }, scale = 0.55, items.model(6) },
    { name = "NicheLight2F", pos = { 0, 0.9, -0.15 }, C.Light { color = "#FFE0B0", strength = 0.8 } },
  }),
}

-- Loose stones plug the niche, and the crack runs over them.
furnishings.crack = on_wall("SE", CRACK.along, CRACK.sill + CRACK.height / 2, 0, {
  {
    name = "Plug2F",
    place.grid(2, 3, { CRACK.width / 2, CRACK.height / 3 }, shapes.box {
      size = { CRACK.width / 2 + 0.01, CRACK.height / 3 + 0.01, 0.3 }, bevel = 0.05, cell = 0.2, worn = 0.8,
      material = materials.stone(scheme.wall),
    }),
  },
  {
    name = "Crack2F", shapes.panel { size = 1.2, material = materials.picture "floor2/crack", pos = { 0, 0, -0.155 } },
  },
})

furnishings.ice = on_wall("S", hall.DOORWAY.along, 0, 0.55, {
  name = "IceWall2F", ice.cluster { width = 2.4, height = 3.7, seed = 2 },
  ice.icicles { width = 2.2, pos = { 0, hall.DOORWAY.height, 0.2 } },
  air.ice_sparkle { area = { 1.1, 1.4, 0.1 }, pos = { 0, 1.8, -1.1 } }, air.mist { pos = { 0, 0, -0.8 } },
  C.Light { color = "#58BDFF", strength = 4, offset = { 0, 1.5, -1.6 } },
})

-- It hangs from the floor above, with a knot for each step of the climb.
local ROPE_TOP, HEMP = 6.95, materials.cloth "#B8803C"

furnishings.rope = on_wall("SE", hall.ROPE_ALONG, ROPE_TOP, 0.4, {
  name = "Rope", upper_rope.upper_end { name = "UpperEnd", radius = 0.075, material = HEMP },
  shapes.tube {
    path = tables.times(12, function(i) return { 0.04 * vector.sin(i * 95), (1 - i) * 0.6, 0 } end), radius = 0.075,
    material = HEMP,
  },
  tables.times(8, function(i)
    return shapes.ball { radius = { 0.15, 0.12, 0.15 }, sides = 8, material = HEMP, pos = { 0, -i * 0.82, 0 } }
  end),
})

return furnishings
