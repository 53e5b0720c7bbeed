-- The library's shell and dressing: everything on 3F that plays no part in a puzzle.
local C = require "lib.component"
local emblems = require "models.props.emblems"
local fire = require "models.props.fire"
local flame = require "models.effects.flame"
local furniture = require "models.props.furniture"
local library = require "models.props.library"
local masonry = require "models.tower.masonry"
local materials = require "lib.materials"
local paving = require "models.tower.paving"
local place = require "lib.place"
local plan = require "models.tower.plan"
local plants = require "models.props.plants"
local portal = require "models.props.portal"
local rope = require "scene.floor3.rope"
local shapes = require "lib.shapes"
local shell = require "models.tower.hall"
local stairs = require "models.tower.stairs"
local textiles = require "models.props.textiles"

local storey = plan.storey "floor3"
local scheme, on_wall, seen = storey.scheme, storey.on_wall, storey.seen

local function backing(color) return materials.shadowless(materials.stone(color)) end

local hall = {
  storey = storey,
  STAIRWAY = { side = "S", along = -2.3, width = 2, height = 3.7, depth = 0.8 },
  TOWER_RECESS = { side = "SE", along = 2.7, width = 5.4, height = 5.55, depth = 4, back = backing(scheme.deep) },
  PANEL_NICHE = {
    side = "SW", along = 3.344, sill = 2.95, width = 0.9, height = 0.8, depth = 0.7, back = backing(scheme.deep),
  },
  CRACK_NICHE = { side = "NW", along = -2.77, sill = 1.45, width = 1.3, height = 1.2, bare = true },
  -- Where the floor falls in, at the foot of the south-east wall.
  HOLE = { along = 3.5, width = 2.4, out = 2.1 },
  BRAZIERS = {
    { fire = { 4.701, 18.605, -9.635 }, yaw = 172, event = 15, message = "FireHibachi3F1" },
    { fire = { 2.87, 18.605, 7.39 }, yaw = 20, event = 16, message = "FireHibachi3F2" },
    { fire = { -9.7, 18.605, 0.445 }, yaw = 272, event = 17, message = "FireHibachi3F3" },
  },
  -- The yaws of the main views.
  WEST = 271, NORTH = 0, EAST = 90, SOUTH_EAST = 148,
}

local BRAZIER_NICHE = { side = "S", along = -4.72, width = 1.6, height = 3.4, depth = 0.5, back = backing(scheme.main) }
local POT_RECESS = { side = "N", along = 0.02, width = 4.8, height = 3.3, depth = 2, back = true }
local BOOKCASE_NICHE = { side = "SE", along = -3.55, width = 2.8, height = 3.7, depth = 0.9, back = true }
local LAMP_HEIGHT = 5.5

local function brazier(index)
  local which = hall.BRAZIERS[index]
  local bowl = fire.brazier { height = which.fire[2] - storey.floor, band = scheme.main }
  return storey.at(which.fire[1], which.fire[3], bowl, which.yaw)
end

local function lamps(yaw, ahead, spread)
  local lamp = { fire.hanging_lamp { drop = storey.height - LAMP_HEIGHT }, flame { size = 0.35 } }
  return seen(yaw, 0, ahead, {
    name = "Lamps", C.Renderer { fixed = true }, C.Light { strength = 5, offset = { 0, 0.2, 0 } },
    place.row(2, spread, lamp),
  }, LAMP_HEIGHT)
end

local function rack(side, along, columns, rows, up)
  return on_wall(side, along, up or 0, 0, library.rack { columns = columns, rows = rows, seed = along + rows })
end

local function desk(yaw)
  return { rot = { 0, yaw, 0 }, library.desk {}, library.stool { pos = { -0.1, 0, -1.05 }, rot = 12 } }
end

local west = {
  brazier(3), lamps(270, 6, 3.2),
  rack("SW", 0.2, 5, 7), rack("SW", 3.4, 4, 1, 4.25), rack("NW", -3.2, 4, 2, 3.57), rack("NW", 0.5, 5, 7),
  on_wall("NW", -0.6, 0, 0.62, library.ladder { height = 4.6 }),
  seen(hall.WEST, 0, 4.2, textiles.carpet { scheme = scheme, length = 5.4, rot = 90 }),
  seen(hall.WEST, -1.55, 3.2, desk(-62)),
  seen(hall.WEST, 2, 3.9, library.bin { seed = 2 }),
  seen(hall.WEST, 1.6, 2.8, furniture.scrolls { rows = 3, rot = 35 }),
  on_wall("SW", 3.3, 0, 0.55, place.row(2, 0.85, function(index)
    return library.bin { seed = index, color = index == 1 and scheme.second or scheme.accent, scale = 0.85 }
  end)),
}

local north = {
  brazier(2), lamps(0, 5.4, 3.8),
  rack("N", -3.65, 3, 7), rack("N", 3.65, 3, 7), rack("N", 0, 7, 2, 3.5),
  on_wall("N", -3.3, 0, 0.62, library.ladder { height = 4.8 }),
  seen(hall.NORTH, 0, 4.4, textiles.rug { scheme = scheme, radius = 1.7 }),
  seen(hall.NORTH, 1.9, 3.3, library.bin { seed = 5, color = scheme.second }),
  seen(hall.NORTH, 1.15, 2.7, textiles.cushion { color = scheme.main, rot = 25, scale = 0.85 }),
}

-- The south-east wall, from the corner to the towers' recess, is the bookshelf's.
local east = {
  lamps(90, 6, 3.2), rack("NE", -0.6, 5, 7), rack("NE", 3.3, 4, 3, 2.89),
  seen(hall.EAST, 0, 4.2, textiles.carpet { scheme = scheme, length = 5.4, rot = 90 }),
  seen(hall.EAST, -2.05, 3.6, desk(-70)),
  seen(hall.EAST, 1.75, 3, library.bin { seed = 7, color = scheme.accent }),
  seen(hall.EAST, -3.1, 6.6, plants.reeds { glaze = "clay", scale = 0.8 }),
}

local function stairwell()
  local way = hall.STAIRWAY
  local half, stone = way.width / 2, materials.stone(scheme.wall)
  return on_wall("S", way.along, 0, 0, {
    portal { scheme = scheme, width = way.width, height = way.height },
    place.at({ 0, 0, way.depth }, masonry.lining({ -half, 0, half, 5.6 }, 3, stone, stone, true)),
    stairs { scheme = scheme, width = way.width, rise = 3.3, run = 3.8 },
    { name = "StairLight", pos = { 0, 4, 1.8 }, C.Light { strength = 4 } },
  })
end

-- Behind the towers: the ledge from which a rope is let down, over a pulley on the lintel.
local function tower_recess()
  local recess = hall.TOWER_RECESS
  return on_wall("SE", recess.along, 0, 0, {
    shapes.box {
      size = { recess.width, 0.3, 1 }, bevel = 0.05, cell = 0.5, material = backing(scheme.trim),
      pos = { 0, rope.LEDGE - 0.15, recess.depth - 0.5 },
    },
    shapes.block { size = { recess.width, 0.6, 0.4 }, material = backing(scheme.wall), pos = { 0, -0.7, 0.19 } },
    place.row(3, 1.8, place.at({ 0, 3.9, recess.depth }, textiles.banner { scheme = scheme, width = 1.05 })),
    emblems.winged_sun { scheme = scheme, pos = { 0, recess.height + 0.6, -0.2 }, scale = 1.4 },
    { name = "RecessLight", pos = { 0, 4.6, 1.8 }, C.Light { strength = 4 } },
  })
end

local south_east = {
  stairwell(), tower_recess(), on_wall("SE", rope.ALONG, 0, rope.OUT, rope.tackle),
  brazier(1), lamps(150, 5, 3.6), rack("S", 1.6, 6, 7),
  seen(hall.SOUTH_EAST, 0.45, 4.3, textiles.rug { scheme = scheme, radius = 1.5 }),
  seen(hall.SOUTH_EAST, 1.9, 2.6, desk(58)),
  seen(hall.SOUTH_EAST, -1.8, 2.2, furniture.scrolls { rows = 3, rot = -30 }),
}

local function quarter(name, dressing) return { name = name, C.Renderer { fixed = true }, dressing } end

local function floor_hole()
  local hole = hall.HOLE
  local middle = storey.point("SE", hole.along, 0, hole.out / 2)
  return paving.hole(middle[1], middle[3], hole.width, hole.out, plan.YAW.SE)
end

hall.area = storey.area {
  sky = "#94848E", ground = "#94705F", key = "#FFE6C4",
  sees = { { area = "floor2", center = storey.point("SE", hall.HOLE.along, -0.1, 1), size = { 3, 0.2, 3 } } },
}

hall.scenery = {
  name = "Hall3F",
  C.Renderer { fixed = true },
  shell(storey, {
    openings = {
      hall.STAIRWAY, hall.TOWER_RECESS, hall.PANEL_NICHE, hall.CRACK_NICHE, BRAZIER_NICHE, POT_RECESS, BOOKCASE_NICHE,
    },
    floor_holes = { floor_hole() },
    columns = { [90] = "slim", [150] = "slim", [270] = "slim" },
  }),
  quarter("West", west), quarter("North", north), quarter("East", east), quarter("SouthEast", south_east),
}

return hall
