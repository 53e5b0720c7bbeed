-- The pedestal: three stands, each marked with the shape of what it wants, round the antenna that calls the mice.
local C = require "lib.component"
local emblems = require "models.props.emblems"
local items = require "models.items"
local materials = require "lib.materials"
local palette = require "lib.palette"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local tower = require "scene.outside.tower"
local vector = require "lib.vector"

local BRASS, PALE, FLOOR = materials.BRASS, materials.PALE, tower.ROOF
local TIP, DAIS, HOVER = { -0.573, 42.707, -4.183 }, 0.3, 0.17

local pedestal = {
  MIDDLE = { -0.6, FLOOR + 1.2, -4.1 },
  -- `at` is where the gimmick lights each up.
  OFFERINGS = {
    { name = "Cheese", item = 29, event = 106, at = { -0.611, 40.855, -3.354 }, color = palette.red },
    { name = "Game", item = 27, event = 107, at = { -1.408, 41.317, -4.59 }, color = palette.teal },
    { name = "Megane", item = 26, event = 108, at = { 0.195, 41.013, -4.465 }, color = palette.lapis },
  },
}
local HOLLOWS = { [29] = "roof/cheese", [27] = "roof/console", [26] = "roof/glasses" }

-- The box round an offering and the hollow below it.
function pedestal.box(offering) return { vector.add(offering.at, { 0, -0.36, 0.1 }), { 0.72, 1.1, 0.4 } } end

local function stand(offering)
  local height = offering.at[2] - HOVER - FLOOR - DAIS
  return {
    name = offering.name .. "Stand", C.Renderer { fixed = true }, rot = { 0, 180, 0 },
    pos = { offering.at[1], FLOOR + DAIS, offering.at[3] },
    shapes.block { size = { 0.82, 0.1, 0.82 }, bevel = 0.03, material = PALE },
    shapes.block {
      size = { 0.68, height - 0.05, 0.68 }, bevel = 0.04, cell = 0.25, material = materials.stone(offering.color),
    },
    shapes.block { size = { 0.8, 0.09, 0.76 }, bevel = 0.03, material = PALE, pos = { 0, height - 0.11, 0 } },
    shapes.lathe {
      profile = { { 0.28, -0.03 }, { 0.35, 0.04 }, { 0.31, 0.04 }, { 0.26, 0 }, { 0, 0 } }, sides = 24,
      material = BRASS,
      pos = { 0, height, 0 },
    },
    place.at({ 0, height - 0.42, -0.375 }, {
      shapes.disc { radius = 0.28, sides = 24, material = materials.picture(HOLLOWS[offering.item]) },
      shapes.torus { radius = 0.28, thickness = 0.028, sides = 24, material = BRASS, rot = shapes.AXIS_FRONT },
    }, { 6, 0, 0 }),
  }
end

local function offered(offering)
  return { name = offering.name, pos = offering.at, rot = { 0, 190, 0 }, scale = 0.62, items.model(offering.item) }
end

local function dais()
  local function step(radius, height, material)
    return shapes.cylinder { radius = radius, height = height, bevel = 0.04, sides = 36, material = material }
  end
  return place.at({ -0.6, FLOOR, -4.15 }, {
    step(1.95, DAIS / 2, materials.SAND), step(1.6, DAIS - 0.01, PALE),
    shapes.disc {
      radius = 1.48, cell = 0.25, material = materials.stone(palette.night), pos = { 0, DAIS, 0 }, rot = shapes.FACE_UP,
    },
    shapes.torus { radius = 1.48, thickness = 0.03, sides = 36, material = BRASS, pos = { 0, DAIS, 0 } },
    place.ring(16, shapes.ball { radius = 0.06, sides = 8, material = materials.TEAL, pos = { 0, DAIS / 2, 1.78 } }),
  })
end

-- A brass mast with a coil, wings and three hoops, and a pair of round ears behind its glass tip.
local function antenna()
  local height = TIP[2] - FLOOR
  local coil = tables.times(25, function(step) return vector.polar(step * 90, 0.1, 0.9 + step * 0.04) end)
  return place.at({ TIP[1], FLOOR, TIP[3] }, {
    shapes.lathe {
      profile = { { 0.26, DAIS }, { 0.12, 0.55 }, { 0.05, 0.9 }, { 0.03, height - 0.28 }, { 0.1, height - 0.15 } },
      material = BRASS,
    },
    shapes.tube { path = coil, radius = 0.018, sides = 5, material = materials.COPPER },
    emblems.winged_sun { scheme = palette.schemes.floor4, pos = { 0, height - 0.92, -0.05 }, scale = 0.42 },
    tables.times(3, function(index)
      local pos = { 0, height - 0.76 + index * 0.13, 0 }
      return shapes.torus { radius = 0.28 - index * 0.06, thickness = 0.018, material = BRASS, pos = pos }
    end),
    place.mirror(place.at({ 0.2, height + 0.2, 0.03 }, {
      shapes.torus { radius = 0.13, thickness = 0.02, material = BRASS, rot = shapes.AXIS_FRONT },
      shapes.ball { radius = { 0.125, 0.125, 0.015 }, material = materials.paint(palette.pink) },
    })),
  }, 180)
end

pedestal.gimmick = {
  name = "ShikakeDaiza",
  C.QuorShikakeDaiza {
    m_SetItemCheeseObj = "Cheese", m_SetItemGameObj = "Game", m_SetItemMeganeObj = "Megane",
    m_CharaNezumiPinkPrefab = "Chara/NezumiPink", m_CharaNezumiBluePrefab = "Chara/NezumiBlue",
    m_MahoHokiPrefab = "Prop/MahoHoki", m_NezumiCheesePrefab = "Prop/NezumiCheese",
    m_NezumiGamePrefab = "Prop/NezumiGame",
    m_EffJingiPrefab = "Effect/Jingi", m_EffYobuNezumiKunPrefab = "Effect/YobuNezumiKun",
    m_EffShinyStarPrefab = "Effect/ShinyStar", m_AntenaSakiMeshRenderer = "AntennaTip",
  },
  { name = "Pedestal", C.Renderer { fixed = true }, dais(), antenna() },
  { name = "AntennaTip", pos = TIP, shapes.ball { radius = 0.19, sides = 20, material = materials.gem "#FFFFFF" } },
  tables.map(pedestal.OFFERINGS, stand), tables.map(pedestal.OFFERINGS, offered),
}

return pedestal
