-- The roof's paving, parapet and dressing.
local C = require "lib.component"
local fire = require "models.props.fire"
local flame = require "models.effects.flame"
local furniture = require "models.props.furniture"
local masonry = require "models.tower.masonry"
local materials = require "lib.materials"
local outline = require "lib.outline"
local palette = require "lib.palette"
local paving = require "models.tower.paving"
local place = require "lib.place"
local plants = require "models.props.plants"
local shapes = require "lib.shapes"
local statues = require "models.props.statues"
local tables = require "lib.tables"
local textiles = require "models.props.textiles"
local tower = require "scene.outside.tower"
local vector = require "lib.vector"
local vessels = require "models.props.vessels"

local FLOOR, PALE, scheme = tower.ROOF, materials.PALE, palette.schemes.floor4
local PARAPET, HEIGHT, THICKNESS, GATE = 11, 0.9, 0.6, 1.9
local HALF = PARAPET * vector.sin(30) / vector.cos(30)

local function at(x, z, node, yaw) return place.at({ x, FLOOR, z }, node, yaw or 180) end

local function stretch(from, to)
  local length = to - from
  local band = masonry.band({ -length / 2, 0.1, length / 2, HEIGHT - 0.1 }, materials.picture "ornament/floor4/frieze")
  local merlon = shapes.extrusion { outline = outline.arch(0.9, 0.75, 4), depth = THICKNESS - 0.1, material = PALE }
  return place.at({ (from + to) / 2, 0, 0 }, {
    shapes.block { size = { length, HEIGHT, THICKNESS }, bevel = 0.05, cell = 1.5, material = materials.SAND },
    place.ring(2, place.at({ 0, 0, -THICKNESS / 2 - 0.02 }, band)),
    place.at({ 0, HEIGHT - 0.02, 0 }, place.row(math.floor(length / 1.5), 1.5, merlon)),
  })
end

local function corner()
  return {
    shapes.block { size = { 1.4, 1.7, 1.4 }, bevel = 0.08, cell = 1, material = PALE },
    shapes.lathe {
      profile = { { 0.4, 1.7 }, { 0.25, 1.95 }, { 0.7, 2.25 }, { 0.8, 2.5 }, { 0, 2.4 } }, sides = 10,
      material = materials.BRASS,
    },
    flame { size = 1.5, pos = { 0, 2.4, 0 } },
  }
end

-- The north side is open where the stairs arrive.
local function parapet(index)
  return {
    name = "Parapet" .. index, C.Renderer { fixed = true },
    place.at({ 0, FLOOR, PARAPET }, index == 1 and {
      stretch(-HALF, -GATE), stretch(GATE, HALF),
    } or stretch(-HALF, HALF)),
    place.at(vector.polar(30, PARAPET / vector.cos(30), FLOOR), corner(), 30),
  }
end

local function brazier(x)
  return at(x, -5.6, {
    name = "Brazier", C.Renderer { fixed = true }, fire.brazier { height = 1.5, lit = true, scale = 0.8, detail = 0.7 },
    flame { size = 0.8, pos = { 0, 1.2, 0 } }, C.Light { strength = 7, flicker = 1, offset = { 0, 1.7, 0 } },
  })
end

local function obelisk(x) return at(x, -8.2, statues.obelisk { scheme = scheme, height = 4.6, detail = 0.6 }) end

local terrace = {}

-- From outside, what lies within the parapet shows only from above its top, or through the gate from the top
-- of the stairs. From anywhere lower the parapet and the tower hide it.
local TOP = HEIGHT + 0.75
local ACROSS = 2 * (PARAPET + THICKNESS)
terrace.SIGHTS = {
  { center = { 0, FLOOR + TOP, 0 }, size = { ACROSS / vector.cos(30), 0.1, ACROSS }, facing = { 0, 1, 0 } },
  { center = { 0, FLOOR + TOP / 2, PARAPET }, size = { 2 * GATE, TOP, THICKNESS + 0.2 }, within = 20 },
}

terrace.node = {
  name = "Roof", C.Renderer { fixed = true },
  C.Light { color = "#FFD8A0", strength = 1.6, reach = 3, offset = { -0.4, FLOOR + 3.6, 0 } },
  at(0, 0, paving.floor(scheme), 0),
  place.ring(6, parapet),
  {
    name = "Dressing", C.Renderer { fixed = true },
    brazier(-2.9), brazier(1.7), tables.map({ -4, 2.8 }, obelisk),
    at(-0.6, 0.4, textiles.carpet { scheme = scheme, length = 2.6, rot = 90, scale = { 1.9, 1, 0.8 } }),
    at(-3.3, -1.7, plants.palm { glaze = "teal", scale = 0.7 }),
    at(2.9, -2.6, vessels.amphora { scale = 0.8, rot = 20 }),
    at(-1.7, 2.5, vessels.ewer { glaze = "lapis", scale = 0.6, rot = 30 }),
    at(8, 4, furniture.bench { detail = 0.6 }, 60), at(9.4, 0.9, plants.palm { glaze = "lapis", scale = 0.8 }),
    at(5, 1.6, textiles.rug { scheme = scheme, radius = 1.7 }), at(5.9, 2.7, textiles.cushion {}, 20),
  },
}

return terrace
