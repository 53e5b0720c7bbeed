-- The colour plate with its lamps and sliders, and the wall panel that it opens.
local C = require "lib.component"
local answers = require "scene.floor3.answers"
local emblems = require "models.props.emblems"
local hall = require "scene.floor3.hall"
local items = require "models.items"
local library = require "models.props.library"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local storey, NICHE, BRASS = hall.storey, hall.PANEL_NICHE, materials.BRASS
local box = shapes.box
local PLATE, SLIDER = "quor_3f_shikake_iro_plate", "quor_3f_shikake_iro_slider"
local LAMPS, PITCH, RAIL_HEIGHT = 14, 0.0884, 2.122
local FACE = -0.07
local CRYSTAL = 2

local function on_wall(up, out) return storey.point("SW", NICHE.along, up, out) end

local plate = {
  PATH = "ShikakeObj/ShikakeIroPlate/" .. PLATE,
  CRYSTAL_PATH = "ShikakeObj/ShikakeIroPlate/Crystal2",
  RAIL = on_wall(RAIL_HEIGHT, 0.1),
  NICHE = on_wall(NICHE.sill + NICHE.height / 2, 0),
}

function plate.lamp_path(index) return plate.PATH .. "/quor_3f_shikake_iro_lamp" .. index end
function plate.slider_path(index) return "ShikakeObj/ShikakeIroPlate/" .. SLIDER .. index end

local function lamp(index)
  return {
    name = "quor_3f_shikake_iro_lamp" .. index, C.Renderer {},
    box { size = { PITCH - 0.022, 0.19, 0.05 }, bevel = 0.022, material = materials.glow("#FFFFFF", 0.9) },
  }
end

local board = {
  name = PLATE, pos = on_wall(RAIL_HEIGHT, 0), rot = { 0, 240, 0 },
  box { size = { 1.5, 1.22, 0.134 }, bevel = 0.01, cell = 0.2, material = materials.DARK_WOOD, pos = { 0, 0.14, 0 } },
  shapes.extrusion {
    outline = outline.rect(1.56, 1.28, 0.06), holes = { outline.rect(1.44, 1.16, 0.03) }, depth = 0.16, bevel = 0.02,
    material = BRASS, pos = { 0, 0.14, 0 },
  },
  shapes.panel { size = { 1.3, 0.42 }, material = materials.picture "floor3/plate", pos = { 0, 0.47, FACE } },
  box { size = { 1.3, 0.25, 0.03 }, bevel = 0.008, material = materials.SOOT, pos = { 0, 0.11, FACE + 0.01 } },
  place.at({ 0, 0.11, FACE }, place.row(LAMPS, PITCH, lamp)),
  shapes.rod { from = { -0.62, -0.07, FACE }, to = { 0.62, -0.07, FACE }, radius = 0.016, material = BRASS },
  place.row(LAMPS - 1, PITCH, box {
    size = { 0.01, 0.07, 0.01 }, material = materials.CREAM, pos = { 0, -0.07, FACE },
  }),
}

-- A needle between two lamps. The grips hang at different heights, so that a finger finds each when they are close.
local function slider(index)
  local grip = -0.02 - 0.16 * index
  local drag = C.DragTarget { onBeginDrag = "OnBeginDrag", onDrag = "OnDrag", onEndDrag = "OnEndDrag" }
  local arrow = shapes.extrusion {
    outline = { { 0.014, -0.034 }, { 0.062, 0 }, { 0.014, 0.034 } }, depth = 0.01, material = materials.matte "#4A2A1E",
    pos = { 0, grip, -0.04 },
  }
  return {
    name = SLIDER .. index, pos = plate.RAIL, rot = { 0, 240, 0 },
    C.QuorShikakeIroSlider { m_SliderNo = index - 1 },
    shapes.rod { from = { 0, grip, 0 }, to = { 0, 0.24, 0 }, radius = 0.012, material = materials.CREAM },
    box { size = { 0.06, 0.06, 0.05 }, bevel = 0.012, material = BRASS, pos = { 0, -0.07, 0.01 } },
    box { size = { 0.17, 0.14, 0.06 }, bevel = 0.028, material = materials.CREAM, pos = { 0, grip, -0.01 } },
    place.mirror(arrow), drag,
  }
end

-- It is hinged at the bottom, and its front is its own +z.
local panel = {
  name = "WallPanel", pos = on_wall(NICHE.sill - 0.01, 0.05), rot = { 0, 60, 0 },
  {
    pos = { 0, NICHE.height / 2 + 0.04, 0 }, rot = { 0, 180, 0 },
    box {
      size = { NICHE.width + 0.12, NICHE.height + 0.08, 0.07 }, bevel = 0.025, cell = 0.25, material = materials.TEAL,
    },
    shapes.extrusion {
      outline = outline.rect(0.84, 0.7, 0.05), holes = { outline.rect(0.76, 0.62, 0.03) }, depth = 0.1, bevel = 0.012,
      material = BRASS,
    },
    shapes.extrusion {
      outline = outline.symmetric { { 0.11, 0.15 }, { 0.2, 0.04 }, { 0.005, -0.2 } }, depth = 0.12, bevel = 0.02,
      material = BRASS,
    },
    place.grid(2, 2, { 0.6, 0.46 }, emblems.rivet { pos = { 0, 0, -0.035 } }),
  },
}

plate.gimmick = {
  name = "ShikakeIroPlate", board, panel, slider(1), slider(2),
  library.gem_stand { name = "Stand", pos = on_wall(NICHE.sill, -0.3) },
  { name = "Crystal2", pos = on_wall(NICHE.sill + 0.4, -0.3), rot = { 0, 255, 0 }, scale = 0.52, items.model(CRYSTAL) },
  C.QuorShikakeIroPlate {
    m_SliderObj = { SLIDER .. 1, SLIDER .. 2 }, m_WallHirakiObj = "WallPanel",
    m_LampColor = tables.map(answers.BANDS, function(band) return band.color end),
  },
}

return plate
