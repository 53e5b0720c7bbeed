-- What can be looked at, opened or broken on 3F, apart from its locks.
local C = require "lib.component"
local air = require "models.effects.air"
local furniture = require "models.props.furniture"
local hall = require "scene.floor3.hall"
local ice = require "models.props.ice"
local items = require "models.items"
local library = require "models.props.library"
local masonry = require "models.tower.masonry"
local materials = require "lib.materials"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local storage = require "models.props.storage"
local vessels = require "models.props.vessels"

local storey, CRACK = hall.storey, hall.CRACK_NICHE
local on_wall = storey.on_wall
local FIXED = C.Renderer { fixed = true }
local CRYSTAL, COIN = 3, 34
local CUPBOARD_ALONG, LECTERN_X, LECTERN_Z = 3.3, -1.85, 5.4

local furnishings = {
  CUPBOARD = storey.point("NE", CUPBOARD_ALONG, 1.3, 1.1),
  CUPBOARD_TAG = "Hiraki3",
  CRACK = storey.point("NW", CRACK.along, CRACK.sill + CRACK.height / 2, 0),
  RIVER = { LECTERN_X, storey.floor + library.LECTERN_TOP, LECTERN_Z },
  -- The lectern is turned aside, so that the river cannot be made out from the middle of the room.
  RIVER_YAW = 246,
}

furnishings.CRACK_BOX = { furnishings.CRACK, { 0.7, 1.2, 1.1 } }

local doors = C.HirakiController {
  m_Hiraki1Obj = "LeftDoor", m_Hiraki2Obj = "RightDoor", m_OnDoubleHiraki = true, m_OnLocal = true,
  m_OpenAngle1 = { 0, 112, 0 }, m_OpenAngle2 = { 0, -112, 0 },
}

local function inlay(x)
  return shapes.panel { size = { 0.5, 1.4 }, material = materials.picture "floor3/door", pos = { x, 0, -0.036 } }
end

local cupboard = on_wall("NE", CUPBOARD_ALONG, 0, 0.68, storage.cupboard {
  name = "Cupboard3F", tag = furnishings.CUPBOARD_TAG, trim = materials.paint(storey.scheme.deep, 0.2), FIXED, doors,
  left = { name = "LeftDoor", inlay(0.44) }, right = { name = "RightDoor", inlay(-0.44) },
  furniture.scrolls { rows = 3, pos = { -0.45, 0.4, 0.05 } }, vessels.ewer { pos = { 0.5, 0.4, 0.05 }, scale = 0.6 },
  furniture.scrolls { rows = 2, pos = { 0.62, 1.31, 0.12 }, scale = 0.85 },
  shapes.block { size = { 0.5, 0.07, 0.3 }, bevel = 0.03, material = materials.LAPIS, pos = { -0.15, 1.31, 0 } },
  { name = "Coin34", pos = { -0.15, 1.63, 0 }, rot = { -12, 180, 0 }, scale = 0.5, items.model(COIN) },
})

local lectern = storey.at(LECTERN_X, LECTERN_Z, library.lectern {
  name = "RiverLectern", picture = "floor3/river", size = { 1.2, 0.95 }, board = materials.TEAL, FIXED,
}, furnishings.RIVER_YAW)

-- Broken stones round the niche, which are left when the plug has gone.
local function ragged_edge()
  local roll = random.new(9)
  return place.dial(12, function(index)
    local reach = index % 3 == 2 and 0.8 or 0.66
    return shapes.box {
      size = { roll(0.4, 0.55), roll(0.3, 0.4), 0.24 }, bevel = 0.06, pos = { 0, reach, roll(0.135, 0.17) },
      rot = { 0, 0, roll(-22, 22) }, material = materials.vary(materials.stone(storey.scheme.wall), roll),
    }
  end, 15)
end

local function cavity()
  local area = { -CRACK.width / 2, -CRACK.height / 2, CRACK.width / 2, CRACK.height / 2 }
  local stone = materials.shadowless(materials.stone "#B88C64")
  local back = materials.shadowless(materials.stone "#68B4AC")
  return place.at({ 0, 0, 0.1 }, masonry.lining(area, 0.8, stone, back))
end

local function at_crack(node) return place.at(furnishings.CRACK, node, 300) end

furnishings.crack = at_crack {
  {
    name = "Plug3F",
    place.grid(2, 2, { CRACK.width / 2, CRACK.height / 2 }, shapes.box {
      size = { CRACK.width / 2 + 0.04, CRACK.height / 2 + 0.04, 0.3 }, bevel = 0.05, cell = 0.2, worn = 0.6,
      material = materials.stone(storey.scheme.wall), pos = { 0, 0, 0.09 },
    }),
  },
  shapes.panel { name = "Crack3F", size = 1.3, material = materials.picture "floor2/crack", pos = { 0, 0, -0.065 } },
}

furnishings.ice = on_wall("SE", 2.9, 0, 0.55, {
  name = "IceWall3F", ice.cluster { width = 3.9, height = 4.3, seed = 3 },
  ice.icicles { width = 4.9, length = 1.1, pos = { -0.2, hall.TOWER_RECESS.height, 0.65 } },
  air.ice_sparkle { area = { 1.6, 1.5, 0.1 }, pos = { 0, 1.9, -1.1 } }, air.mist { pos = { 0, 0, -0.8 } },
  C.Light { color = "#58BDFF", strength = 4, offset = { 0, 1.5, -1.8 } },
})

furnishings.objects = {
  cupboard, lectern,
  at_crack {
    {
      name = "CrackEdge3F", FIXED, ragged_edge(), cavity(),
      library.gem_stand { pos = { 0, -CRACK.height / 2, 0.5 }, scale = 1.3 },
      C.Light { color = "#FFE0B0", strength = 0.8, offset = { 0, 0.35, 0.3 } },
    },
    { name = "Crystal3", pos = { 0, -0.1, 0.5 }, rot = { 0, 20, 0 }, scale = 0.55, items.model(CRYSTAL) },
  },
}

return furnishings
