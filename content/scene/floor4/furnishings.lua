-- What can be looked at or opened on 4F, apart from its two locks.
local C = require "lib.component"
local air = require "models.effects.air"
local emblems = require "models.props.emblems"
local frost = require "scene.outside.frost"
local furniture = require "models.props.furniture"
local hall = require "scene.floor4.hall"
local ice = require "models.props.ice"
local items = require "models.items"
local materials = require "lib.materials"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local storage = require "models.props.storage"
local vessels = require "models.props.vessels"

local storey, BRASS = hall.storey, materials.BRASS
local on_wall = storey.on_wall
local FIXED = C.Renderer { fixed = true }
local CRYSTAL, POT = 1, 20
local MURAL_SIZE, MURAL_HEIGHT, GRAFFITI_ALONG = { 5.1, 3.74 }, 3.1, 2.95

local furnishings = {
  CABINET = storey.point("NE", 2.6, 1.2, 1.2),
  PAINTING = storey.point("NE", 2.6, 4.3, 0.1),
  CLOCK = storey.point("SE", -3, 4.45, 0.2),
  GRAFFITI = storey.point("SW", GRAFFITI_ALONG, 1.6, 0.4),
  DRAWER_TAGS = { "Hikidashi1", "Drawer4FMiddle", "Drawer4FBottom" },
}

local function drawer(index, contents)
  local controller = C.HikidashiController { Type = "z", m_MovePos = -0.72, m_OpenTime = 0.6, m_CloseTime = 0.5 }
  return { name = "Drawer" .. index, tag = furnishings.DRAWER_TAGS[index], controller, contents }
end

local linen = place.row(2, 0.85, function(index)
  local cloth = materials.cloth(index == 1 and "#F4E8D0" or "#3E9490")
  return place.at(
    { 0, 0.1, -0.12 },
    place.row(2, { 0, 0.09, 0 }, shapes.box { size = { 0.72, 0.09, 0.56 }, bevel = 0.04, material = cloth })
  )
end)

local cabinet = on_wall("NE", 2.6, 0, 0.7, storage.cabinet {
  name = "Cabinet", size = { 2.4, 2.05, 1 }, columns = 1, FIXED,
  drawers = {
    drawer(1, {
      shapes.block {
        size = { 0.9, 0.05, 0.6 }, bevel = 0.025, material = materials.cloth "#274B86", pos = { 0, 0, -0.14 },
      },
      { name = "Crystal1", pos = { 0, 0.17, -0.12 }, rot = { 20, 0, -78 }, scale = 0.5, items.model(CRYSTAL) },
    }),
    drawer(2, place.row(3, 0.6, furniture.scrolls { rows = 1, pos = { 0, 0, -0.1 }, rot = 70, scale = 0.8 })),
    drawer(3, linen),
  },
  vessels.ewer { pos = { 0.1, 2.05, -0.1 }, scale = 0.6 }, furniture.scrolls { pos = { -0.7, 2.05, 0 }, rot = 20 },
})

local function hand(name, length, width, z)
  local outline = {
    { -width, -0.08 }, { width, -0.08 }, { width, length * 0.7 }, { 0, length }, { -width, length * 0.7 },
  }
  return {
    name = name, pos = { 0, 0, z }, shapes.extrusion { outline = outline, depth = 0.02, material = materials.BLACK },
  }
end

local clock = on_wall("SE", -3, 4.45, 0, {
  name = "Clock", C.TokeiController { Type = "z", onGyakuKaiten = true, hourObj = "Hour", minuteObj = "Minute" },
  shapes.cylinder { radius = 0.6, height = 0.12, sides = 28, material = materials.DARK_WOOD, rot = shapes.AXIS_FRONT },
  shapes.disc { radius = 0.56, material = materials.picture "floor4/clock", pos = { 0, 0, -0.125 } },
  shapes.torus {
    radius = 0.58, thickness = 0.055, sides = 28, material = BRASS, pos = { 0, 0, -0.12 }, rot = shapes.AXIS_FRONT,
  },
  place.dial(16, function(index)
    local material = index % 2 == 1 and BRASS or materials.TEAL
    return shapes.leaf {
      length = index % 2 == 1 and 0.42 or 0.32, width = 0.22, material = material, pos = { 0, 0.52, -0.07 },
    }
  end),
  hand("Hour", 0.3, 0.035, -0.145), hand("Minute", 0.46, 0.022, -0.17),
  shapes.ball { radius = 0.05, material = BRASS, pos = { 0, 0, -0.17 } },
})

-- The scarab above the mural is the one on the door that it opens.
local mural = on_wall("N", 0, MURAL_HEIGHT, 0, furniture.frame {
  name = "Mural", picture = "floor4/mural", size = MURAL_SIZE, material = materials.LAPIS, FIXED,
  emblems.scarab { pos = { 0, MURAL_SIZE[2] / 2 + 0.3, -0.14 }, scale = 0.8 },
})

local function mural_frost()
  local roll, width, height = random.new(6), MURAL_SIZE[1], MURAL_SIZE[2]
  local function needle()
    return shapes.crystal {
      radius = roll(0.1, 0.16), height = roll(0.35, 0.7), material = materials.ICE, rot = { -14, 0, 0 },
    }
  end
  return {
    name = "MuralFrost",
    shapes.box {
      size = { width + 0.1, height + 0.1, 0.2 }, bevel = 0.08, cell = 0.3, material = materials.stone "#FFFFFF",
      pos = { 0, 0, -0.1 },
      tint = {
        { color = "#6FB4EE", at = { 0, 0, 0 }, radius = 9 }, { color = "#B4E0FF", at = { 0.3, 0.2, 0 }, radius = 2.4 },
      },
    },
    place.grid(3, 2, { 1.6, 1.5 }, function()
      return place.at(
        { roll(-0.3, 0.3), roll(-0.3, 0.2), -0.2 }, place.dial(6, needle, roll(0, 60)), 0, roll(0.7, 1.15)
      )
    end),
    ice.icicles { width = width, length = 1, pos = { 0, height / 2 + 0.1, -0.26 } },
    ice.icicles { width = width - 0.3, length = 0.8, pos = { 0, -height / 2, -0.24 } },
    air.ice_sparkle { area = { 2.3, 1.6, 0 }, pos = { 0, 0, -0.5 } },
  }
end

furnishings.ice = {
  name = "IceWall4F", frost.spell,
  on_wall("N", 0, MURAL_HEIGHT, 0, mural_frost()),
  on_wall("S", hall.LIFT_DOORWAY.along, 0, 0.55, {
    name = "Door", ice.cluster { width = 2.6, height = 4.1, seed = 4 },
    ice.icicles { width = 2.3, pos = { 0, 4.08, 0.2 } },
    air.ice_sparkle { area = { 1.1, 1.5, 0.1 }, pos = { 0, 1.9, -1.1 } }, air.mist { pos = { 0, 0, -0.8 } },
    C.Light { color = "#58BDFF", strength = 4, offset = { 0, 1.5, -1.6 } },
  }),
}

furnishings.objects = {
  cabinet, clock, mural,
  on_wall("NE", 2.6, 4.3, 0, furniture.frame {
    name = "Painting", picture = "floor4/outer_planets", size = { 1.1, 0.88 }, FIXED,
  }),
  on_wall("SW", GRAFFITI_ALONG, 2.25, 0, {
    name = "Graffiti", rot = { 0, 0, 5 },
    shapes.panel { size = 1.3, material = materials.picture "floor4/graffiti", pos = { 0, 0, -0.035 } },
    place.grid(2, 2, { 1.16, 1.16 }, emblems.rivet { pos = { 0, 0, -0.04 }, scale = 1.5 }),
  }),
  on_wall("SW", GRAFFITI_ALONG, 0, 0.7, {
    furniture.plinth { name = "PotPlinth", scheme = storey.scheme, size = { 0.95, 0.62, 0.95 }, FIXED },
    { name = "Pot20", pos = { 0, 0.62, 0 }, items.model(POT) },
  }),
}

return furnishings
