-- The ring of twelve pots, laid out like a clock's hours, and the crate with the scroll.
local C = require "lib.component"
local answers = require "scene.floor4.answers"
local items = require "models.items"
local materials = require "lib.materials"
local outline = require "lib.outline"
local palette = require "lib.palette"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local tower = require "scene.outside.tower"
local vector = require "lib.vector"

local BRASS, SCROLL = materials.BRASS, 31
local RING_RADIUS, RIM = 0.86, 0.62

local garden = { RING = { 1.25, tower.ROOF, 0.2 }, CRATE = { -2.1, tower.ROOF, 0.9 } }

local function blossom()
  local petal = shapes.ball {
    radius = { 0.05, 0.02, 0.075 }, sides = 6, material = materials.matte "#FFD8E4", pos = { 0, 0, 0.085 },
  }
  return {
    place.ring(5, shapes.leaf {
      length = 0.22, width = 0.12, bend = 0.05, cells = { 2, 3 }, two_sided = true,
      material = materials.matte(palette.leaf),
      rot = { -70, 0, 0 },
    }),
    place.at({ 0, 0.13, 0 }, {
      place.ring(6, petal, 30), shapes.ball { radius = 0.048, sides = 8, material = materials.paint(palette.gold) },
    }),
  }
end

local function pot(in_flower)
  return {
    shapes.lathe {
      profile = { { 0.11, 0 }, { 0.16, 0.22 }, { 0.19, 0.22 }, { 0.19, 0.3 }, { 0.15, 0.3 }, { 0.14, 0.24 } },
      sides = 14,
      material = materials.matte(palette.clay),
    },
    shapes.disc {
      radius = 0.15, sides = 10, material = materials.stone "#4A3020", pos = { 0, 0.25, 0 }, rot = shapes.FACE_UP,
    },
    in_flower and place.at({ 0, 0.27, 0 }, blossom()) or false,
  }
end

-- The pots stand in a walled bed, so they are counted only from above. Its star and boss are those of the chest's lock.
local function ring()
  local in_flower = {}
  for _, hour in ipairs(answers.POTS_IN_FLOWER) do in_flower[hour] = true end
  local inner, outer = RING_RADIUS + 0.26, RING_RADIUS + 0.46
  return {
    name = "PotRing", C.Renderer { fixed = true }, pos = garden.RING, rot = { 0, 180, 0 },
    shapes.lathe {
      profile = { { outer, 0 }, { outer - 0.05, RIM - 0.1 } }, sides = 32, material = materials.picture "pottery/teal",
    },
    shapes.lathe {
      profile = {
        { outer - 0.05, RIM - 0.1 }, { outer, RIM - 0.08 }, { outer - 0.02, RIM }, { inner, RIM }, { inner, 0 },
      },
      sides = 32, material = materials.PALE,
    },
    shapes.torus { radius = inner, thickness = 0.03, sides = 32, material = BRASS, pos = { 0, RIM, 0 } },
    shapes.disc { radius = inner, cell = 0.2, material = materials.TEAL, pos = { 0, 0.14, 0 }, rot = shapes.FACE_UP },
    shapes.ball { radius = { 0.22, 0.1, 0.22 }, material = BRASS, pos = { 0, 0.14, 0 } },
    tables.times(12, function(hour)
      return place.at(vector.polar(hour * 30, RING_RADIUS, 0.14), pot(in_flower[hour]))
    end),
    shapes.extrusion {
      outline = outline.star(5, 0.26, 0.12), depth = 0.08, bevel = 0.02, material = BRASS,
      pos = { 0, RIM + 0.05, outer - 0.02 }, rot = shapes.FACE_UP,
    },
  }
end

-- Open and full of straw, with its lid leaning on it.
local function crate()
  local roll = random.new(3)
  local function plank()
    return shapes.box {
      size = { 1.1, 0.24, 0.06 }, bevel = 0.02, material = materials.vary(materials.wood "#C8965C", roll, 0.16),
    }
  end
  local function boards(count) return place.row(count, { 0, 0.255, 0 }, plank) end
  local function straw()
    local pos = { roll(-0.33, 0.33), roll(0.6, 0.65), roll(-0.33, 0.33) }
    local material = materials.vary(materials.matte "#D8A848", roll, 0.25)
    return shapes.box {
      size = { 0.36, 0.012, 0.025 }, faces = "top", material = material, pos = pos,
      rot = { 0, roll(0, 180), roll(-9, 9) },
    }
  end
  return {
    name = "Crate", C.Renderer { fixed = true }, pos = garden.CRATE, rot = { 0, 165, 0 },
    place.ring(4, place.at({ 0, 0.39, -0.52 }, {
      boards(3),
      shapes.box {
        size = { 1.1, 0.13, 0.05 }, bevel = 0.015, material = materials.WOOD, pos = { 0, 0, -0.04 }, rot = { 0, 0, 30 },
      },
    })),
    place.corners(0.52, 0.52, shapes.block {
      size = { 0.14, 0.82, 0.14 }, bevel = 0.025, material = materials.DARK_WOOD,
    }),
    shapes.block { size = { 1, 0.58, 1 }, cell = 0.25, faces = "top", material = materials.cloth "#A87830" },
    tables.times(70, straw), place.at({ 0, 0.6, 0.78 }, boards(5), { -17, 0, 0 }),
  }
end

garden.objects = {
  ring(), crate(),
  {
    name = "Scroll", pos = vector.add(garden.CRATE, { 0, 0.78, 0 }), rot = { 50, 190, 0 }, scale = 0.8,
    items.model(SCROLL),
  },
}

return garden
