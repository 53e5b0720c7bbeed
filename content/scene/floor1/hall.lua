-- The water hall's shell and dressing: everything on 1F that plays no part in a puzzle.
local C = require "lib.component"
local emblems = require "models.props.emblems"
local fire = require "models.props.fire"
local flame = require "models.effects.flame"
local furniture = require "models.props.furniture"
local materials = require "lib.materials"
local palette = require "lib.palette"
local paving = require "models.tower.paving"
local place = require "lib.place"
local plan = require "models.tower.plan"
local plants = require "models.props.plants"
local portal = require "models.props.portal"
local shell = require "models.tower.hall"
local stairs = require "models.tower.stairs"
local statues = require "models.props.statues"
local tables = require "lib.tables"
local textiles = require "models.props.textiles"
local vessels = require "models.props.vessels"
local winding_stairs = require "models.tower.winding_stairs"

local storey = plan.storey "floor1"
local scheme, at, on_wall = storey.scheme, storey.at, storey.on_wall

local hall = {
  storey = storey,
  MECHANISMS = "ShikakeObj/Shikake1F/",
  STAIRWAY = { side = "S", along = -1.4, width = 2.4, height = 4.4, depth = 0.8 },
  NICHE = {
    side = "NE", along = -0.234, width = 1.3, height = 1.15, sill = 2.5, depth = 0.7,
    back = materials.shadowless(materials.stone(scheme.main)),
  },
  SHAFT = { z = 8, width = 1.6, depth = 2 },
  POT = { 4.7, 0.95, 3 },
  MOUSE = { { 2.5, 0.7, -6 }, { 1.2, 1.4, 1.2 } }, -- The box in which the pink mouse sits.
  BRAZIERS = {
    south_east = { fire = { 4.279, 1.849, -8.51 }, yaw = 168, event = 44, message = "FireHibachi1F1" },
    east = { fire = { 9.03, 1.849, -1.12 }, yaw = 102, event = 45, message = "FireHibachi1F2" },
    west = { fire = { -8.35, 1.849, 1.23 }, yaw = 282, event = 46, message = "FireHibachi1F3" },
  },
}

local function numbered(stem, count)
  return tables.times(count, function(index) return hall.MECHANISMS .. stem .. index end)
end

-- The paths of what the locks' buttons lie over.
hall.PARTS = {
  LETTERS = numbered("quor_1f_shikake_box/Tile", 5), DIGITS = numbered("TreasureBox/Tile", 4),
  COLOURS = numbered("quor_1f_shikake_color/quor_1f_shikake_color_button", 4),
  ARROWS = {
    left = hall.MECHANISMS .. "quor_1f_shikake_LR_button_L", right = hall.MECHANISMS .. "quor_1f_shikake_LR_button_R",
  },
}

local LAMP_HEIGHT = 6.9
local LAMPLIGHT = C.Light { color = "#FFD49C", strength = 7, offset = { 0, 0.2, 0 } }

local function brazier(which)
  return at(which.fire[1], which.fire[3], fire.brazier { height = which.fire[2], band = scheme.main }, which.yaw)
end

local function lamps(x, z, yaw, spread)
  local lamp = { fire.hanging_lamp { drop = storey.height - LAMP_HEIGHT }, flame { size = 0.35 } }
  return at(x, z, {
    name = "Lamps", C.Renderer { fixed = true }, LAMPLIGHT, place.row(2, spread, lamp),
  }, yaw, LAMP_HEIGHT)
end

local function banner(side, along)
  return on_wall(side, along, 7.9, 0, textiles.banner { scheme = scheme, width = 1.15 })
end

local function painting(side, along, up, name, width)
  return on_wall(side, along, up, 0, furniture.frame {
    picture = "painting/floor1/" .. name, size = { width, width * 0.8 }, material = materials.LAPIS,
  })
end

local function vases(x, z, yaw, tall, small)
  return at(x, z, {
    vessels.amphora { glaze = tall, scale = 0.8, rot = 25 },
    vessels.ewer { glaze = small, scale = 0.6, pos = { 0.45, 0, -0.65 }, rot = -20 },
  }, yaw)
end

-- Behind the doorway, steps lead up to 2F.
local function stairway()
  local way, first_flight = hall.STAIRWAY, 0.66
  return on_wall("S", way.along, 0, 0, {
    portal { scheme = scheme, width = way.width, height = way.height },
    stairs { scheme = scheme, width = way.width, rise = first_flight, run = way.depth + 0.1, pos = { 0, 0, -0.1 } },
    winding_stairs {
      scheme = scheme, width = way.width, height = way.height, depth = 1.9, rise = 0.28,
      pos = { 0, first_flight, way.depth },
    },
  })
end

local south_east = {
  stairway(), brazier(hall.BRAZIERS.south_east), lamps(3.2, -5.6, 168, 3.4), banner("S", -4.3), banner("SE", 3.8),
  at(2.3, -3.1, textiles.rug { scheme = scheme, radius = 1.3 }),
  vases(5.3, -4.3, 160, "lapis", "cream"), at(0.55, -4.4, plants.reeds { glaze = "lapis", scale = 0.62 }),
  on_wall("SE", 1.2, 0, 1.1, plants.palm { glaze = "lapis" }), painting("SE", -0.3, 4.6, "oasis", 2.6),
  on_wall("S", 2.8, 0, 0.7, furniture.bench { color = scheme.main }), painting("S", 2.8, 4.4, "offering", 2.6),
}

local west = {
  brazier(hall.BRAZIERS.west), lamps(-6.2, 0, 270, 3.4), banner("SW", 3.3), banner("NW", -3.3),
  at(-3.9, 0.25, textiles.rug { scheme = scheme, radius = 1.4 }),
  on_wall("SW", 0.9, 0, 1.2, plants.palm { glaze = "cream", scale = 1.2 }),
  on_wall("NW", -2.3, 0, 0.8, plants.reeds { glaze = "lapis", scale = 1.25 }),
  vases(-3.6, -1.75, 270, "teal", "lapis"), at(-2.9, 1.95, vessels.basket { fruit = palette.coral, scale = 0.7 }),
  painting("NW", 1.4, 4.4, "garden", 2.6), on_wall("NW", 1.4, 0, 0.7, furniture.bench { color = scheme.main }),
  painting("SW", -1.4, 4.4, "oasis", 2.6),
  on_wall("SW", -1.4, 0, 1.2, statues.obelisk { scheme = scheme, height = 2.8 }),
}

local north = {
  lamps(0, 6.2, 0, 3.8), banner("N", -3.1), banner("N", 3.1),
  place.mirror(at(3.2, 9.1, plants.reeds { glaze = "lapis", scale = 1.25 })),
  at(0, 4.4, textiles.carpet { scheme = scheme, length = 3.6 }),
  vases(-1.95, 4.7, 0, "cream", "teal"),
  at(1.95, 4.6, textiles.cushion { color = scheme.main, rot = 25, scale = 0.85 }),
}

local east = {
  brazier(hall.BRAZIERS.east), lamps(6, 1.2, 82, 3.6), banner("SE", -3.6), banner("NE", 1.75),
  at(2.4, 0.75, textiles.rug { scheme = scheme, radius = 1.3 }),
  vases(3.3, -1.35, 90, "lapis", "teal"), on_wall("SE", -2, 0, 0.9, plants.palm { glaze = "cream", scale = 1.1 }),
  on_wall("NE", 1.9, 0, 0.7, vessels.basket { fruit = palette.gold }),
  on_wall("NE", -0.234, 5.3, 0, emblems.winged_sun { scheme = scheme, scale = 0.75 }),
}

local function quarter(name, dressing) return { name = name, C.Renderer { fixed = true }, dressing } end

hall.area = storey.area {}

hall.scenery = {
  name = "Hall1F",
  C.Renderer { fixed = true },
  shell(storey, {
    openings = { hall.STAIRWAY, hall.NICHE },
    floor_holes = { paving.hole(0, hall.SHAFT.z, hall.SHAFT.width, hall.SHAFT.depth, 0) },
    columns = { [90] = "slim", [150] = "slim", [270] = "slim" },
  }),
  quarter("West", west), quarter("North", north), quarter("East", east), quarter("SouthEast", south_east),
}

return hall
