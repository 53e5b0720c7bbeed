-- The dice tray on its table. Solved, the tray slides back and uncovers the book.
local C = require "lib.component"
local answers = require "scene.floor2.answers"
local emblems = require "models.props.emblems"
local games = require "models.props.games"
local hall = require "scene.floor2.hall"
local items = require "models.items"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

-- The gimmick's own measures, in which the tray is modelled; the whole is then enlarged.
local PITCH, SURFACE, OPEN_Z = 0.185069, 0.0322, 10.945
local SCALE, TRAY, SLIDE, DIE = 1.5, 0.86, 0.74, 0.125
local DIE_HEIGHT, PIP_PITCH, IVORY = DIE * 0.8, 0.031, materials.paint("#FFF6E2", 0.6)
local HEIGHT, BOOK = 1.05, 11
local PIPS = {
  { { 0, 0 } }, { { -1, 1 }, { 1, -1 } }, { { -1, 1 }, { 0, 0 }, { 1, -1 } },
  { { -1, -1 }, { -1, 1 }, { 1, -1 }, { 1, 1 } }, { { -1, -1 }, { -1, 1 }, { 0, 0 }, { 1, -1 }, { 1, 1 } },
  { { -1, -1 }, { -1, 0 }, { -1, 1 }, { 1, -1 }, { 1, 0 }, { 1, 1 } },
}
local PLATE = "quor_2f_shikake_saikoro_plate"

local dice = { TOP = { -1.2, hall.storey.floor + HEIGHT, 4.9 }, PLATE = "ShikakeObj/ShikakeSaikoro/" .. PLATE }

local function in_cell(cell) return { (cell % 3 - 1) * PITCH, SURFACE, (1 - cell // 3) * PITCH } end

-- A cell, from 0, as a box in the world.
function dice.cell_box(cell)
  return { vector.add(dice.TOP, vector.scale(vector.add(in_cell(cell), { 0, 0.04, 0 }), SCALE)), { 0.25, 0.02, 0.25 } }
end

local function die(pips)
  local ink = pips == 1 and materials.RUBY or materials.BLACK
  return {
    name = "quor_2f_shikake_saikoro" .. pips, pos = in_cell(answers.START_CELLS[pips]),
    shapes.block { size = { DIE, DIE_HEIGHT, DIE }, bevel = 0.02, detail = 2, material = IVORY },
    tables.map(PIPS[pips], function(pip)
      local radius = pips == 1 and 0.022 or 0.0135
      return shapes.ball {
        radius = { radius, 0.004, radius }, sides = 10, material = ink,
        pos = { pip[1] * PIP_PITCH, DIE_HEIGHT, pip[2] * PIP_PITCH },
      }
    end),
  }
end

-- A square frame that lies flat, with a square opening.
local function frame(width, inner, thickness, material, y)
  return shapes.extrusion {
    outline = outline.rect(width, width, 0.04), holes = { outline.rect(inner, inner) }, depth = thickness,
    bevel = math.min(0.03, thickness / 3), material = material, pos = { 0, y, 0 }, rot = shapes.FACE_UP,
  }
end

local tray = {
  name = PLATE, pos = { 0, 0, OPEN_Z - SLIDE },
  shapes.block { size = { TRAY, SURFACE - 0.002, TRAY }, bevel = 0.01, material = materials.DARK_WOOD },
  shapes.panel {
    size = TRAY - 0.03, cell = 0.06, material = materials.picture "floor2/dice_tray", pos = { 0, SURFACE, 0 },
    rot = shapes.FACE_UP,
  },
  place.ring(4, shapes.box {
    size = { TRAY + 0.02, 0.045, 0.028 }, bevel = 0.01, material = materials.BRASS,
    pos = { 0, 0.022, TRAY / 2 - 0.004 },
  }),
  tables.times(6, die),
}

dice.gimmick = {
  name = "ShikakeSaikoro", pos = vector.sub(dice.TOP, { 0, 0, (OPEN_Z - SLIDE) * SCALE }), scale = SCALE, tray,
  C.QuorShikakeSaikoro {
    m_SaikoroPlateObj = PLATE,
    m_SaikoroObj = tables.times(6, function(pips) return PLATE .. "/quor_2f_shikake_saikoro" .. pips end),
  },
}

local WIDTH, WELL, BACK = TRAY * SCALE + 0.16, 0.86, SLIDE * SCALE

dice.table = {
  name = "DiceTable", pos = dice.TOP, C.Renderer { fixed = true },
  frame(WIDTH, WELL, 0.1, materials.WOOD, -0.05),
  frame(WIDTH - 0.14, WELL, 0.3, materials.LAPIS, -0.24),
  shapes.box {
    size = { WELL + 0.1, 0.08, WELL + 0.1 }, cell = 0.12, material = materials.cloth "#2F7048", pos = { 0, -0.3, 0 },
  },
  shapes.box {
    size = { WIDTH, 0.1, BACK - 0.3 }, bevel = 0.03, material = materials.WOOD,
    pos = { 0, -0.05, (WIDTH + BACK - 0.3) / 2 },
  },
  place.mirror(shapes.rod {
    from = { 0.56, 0, 0.6 }, to = { 0.56, 0, BACK + 0.35 }, radius = 0.018, material = materials.BRASS,
  }),
  place.at({ 0, -0.25, 0.07 - WIDTH / 2 }, place.row(5, 0.26, emblems.rivet { scale = 1.6 })),
  place.at({ 0, -HEIGHT, 0.35 }, games.legs(WIDTH / 2 - 0.16, WIDTH / 2 + 0.2, HEIGHT - 0.1)),
  { name = "Book", pos = { 0, -0.19, 0 }, rot = { 0, 188, 0 }, scale = 0.62, items.model(BOOK) },
}

return dice
