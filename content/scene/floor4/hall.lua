-- The entrance hall's shell and dressing: everything on 4F that plays no part in a puzzle.
local C = require "lib.component"
local emblems = require "models.props.emblems"
local fire = require "models.props.fire"
local flame = require "models.effects.flame"
local furniture = require "models.props.furniture"
local materials = require "lib.materials"
local palette = require "lib.palette"
local place = require "lib.place"
local plan = require "models.tower.plan"
local plants = require "models.props.plants"
local portal = require "models.props.portal"
local shell = require "models.tower.hall"
local statues = require "models.props.statues"
local tables = require "lib.tables"
local textiles = require "models.props.textiles"
local vessels = require "models.props.vessels"
local winding_stairs = require "models.tower.winding_stairs"

local storey = plan.storey "floor4"
local scheme, on_wall, seen = storey.scheme, storey.on_wall, storey.seen

local hall = {
  storey = storey,
  BRIDGE_DOORWAY = { side = "NW", along = 0, width = 6.6, height = 4.3 },
  LIFT_DOORWAY = { side = "S", along = -1.9, width = 2.4, height = 4.1, depth = 0.8 },
  -- Where the three fires burn: south-east, east and west.
  FIRES = { { 4.760982, 26.945, -9.512515 }, { 10.18, 26.945, 0.36 }, { -10.21, 26.945, -0.95 } },
  -- The yaws of the main views.
  WEST = 272, NORTH = 0, EAST = 90, SOUTH_EAST = 157,
}

hall.COLD_BRAZIER = { fire = hall.FIRES[3], yaw = 262, event = 4, message = "FireHibachi4F" }

hall.BRIDGE_BOX = { storey.point("NW", -1.6, 2.1, 0), { 1.6, 4, 2.8 } }

local BRAZIER_NICHE = {
  side = "S", along = -4.72, width = 1.6, height = 4, depth = 0.5,
  back = materials.shadowless(materials.stone(scheme.main)),
}
local LAMP_HEIGHT = 5.6
local LAMPLIGHT = C.Light { color = "#FFC680", strength = 4.5, offset = { 0, 0.2, 0 } }

local function framed(doorway)
  return on_wall(doorway.side, doorway.along, 0, 0, portal {
    scheme = scheme, width = doorway.width, height = doorway.height,
  })
end

local function brazier(at, yaw, is_lit)
  return storey.at(at[1], at[3], fire.brazier { height = at[2] - storey.floor, lit = is_lit }, yaw)
end

local function lamps(yaw, ahead, spread)
  local lamp = { fire.hanging_lamp { drop = storey.height - LAMP_HEIGHT }, flame { size = 0.35 } }
  return seen(yaw, 0, ahead, {
    name = "Lamps", C.Renderer { fixed = true }, LAMPLIGHT, place.row(2, spread, lamp),
  }, LAMP_HEIGHT)
end

local function on_plinth(height, statue, yaw)
  return {
    rot = { 0, yaw, 0 }, furniture.plinth { scheme = scheme, size = { 1, height, 1 } },
    place.at({ 0, height, 0 }, statue),
  }
end

local function vases(tall, small)
  return {
    vessels.amphora { glaze = tall, scale = 0.8, rot = 25 },
    vessels.ewer { glaze = small, scale = 0.6, pos = { 0.45, 0, -0.65 }, rot = -20 },
  }
end

local function banner(side, along)
  return on_wall(side, along, 5.3, 0, textiles.banner { scheme = scheme, width = 1.05 })
end

-- The mouse runs from the bridge through (-5.6, 0.75) to (-3.9, -3), so that way is clear.
local west = {
  framed(hall.BRIDGE_DOORWAY), brazier(hall.FIRES[3], 250, false), lamps(270, 6, 3.2),
  seen(hall.WEST, 0, 3.6, textiles.rug { scheme = scheme, radius = 1.45 }),
  seen(hall.WEST, 2.5, 5, plants.reeds { glaze = "teal", scale = 0.62 }),
  seen(hall.WEST, 1.75, 3, vessels.basket { fruit = palette.coral, scale = 0.8 }),
  on_wall("SW", -0.5, 0, 0.7, furniture.bench {}),
  on_wall("SW", 3.6, 5.35, 0, textiles.banner { scheme = scheme, width = 0.68 }),
  on_wall("SW", -0.5, 3.6, 0, furniture.frame { picture = "painting/floor4/oasis" }),
  on_wall("SW", -3.4, 0, 1.2, plants.palm {}),
}

local north = {
  lamps(0, 5.4, 3.8), banner("N", -3.75), banner("N", 3.75),
  seen(hall.NORTH, 0, 4.6, textiles.carpet { scheme = scheme, length = 4.6, rot = 90 }),
  seen(hall.NORTH, 0, 7.4, place.mirror(place.at({ 2.75, 0, 0 }, on_plinth(0.7, statues.falcon { scale = 0.85 }, 20)))),
  seen(hall.NORTH, -2.05, 3.8, vases("clay", "teal")),
  seen(hall.NORTH, 2.3, 4.4, plants.palm { glaze = "teal", scale = 0.6 }),
  seen(hall.NORTH, 1.75, 2.9, textiles.cushion { rot = 25, scale = 0.85 }),
  on_wall("NE", -3.2, 3.6, 0, furniture.frame { picture = "painting/floor4/garden", size = { 2.2, 1.76 } }),
}

local east = {
  brazier(hall.FIRES[2], 90, true), lamps(90, 6, 3.2),
  seen(hall.EAST, 0, 3.6, textiles.rug { scheme = scheme, radius = 1.45 }),
  seen(hall.EAST, -2, 3.7, vases("cream", "lapis")),
  seen(hall.EAST, 1.8, 3.1, vessels.basket { scale = 0.8 }),
}

-- Behind the lift door, steps lead down.
local function stairwell()
  local way = hall.LIFT_DOORWAY
  return on_wall("S", way.along, 0, -way.depth, winding_stairs {
    scheme = scheme, width = way.width, height = way.height, depth = 1.9, rise = -0.1, pos = { 0, 0.04, 0 },
  })
end

local south_east = {
  stairwell(),
  framed(hall.LIFT_DOORWAY), brazier(hall.FIRES[1], 180, true), lamps(150, 6, 3.2), banner("SE", 2.3),
  on_wall("S", BRAZIER_NICHE.along, 4.65, 0, emblems.scarab { scale = 0.85 }),
  seen(hall.SOUTH_EAST, 0, 4.6, textiles.carpet { scheme = scheme, length = 4.2, rot = 90 }),
  on_wall("SE", 1.6, 0, 1.5, plants.palm { scale = 0.85 }),
  seen(hall.SOUTH_EAST, -2.1, 4.9, on_plinth(0.6, vessels.dish {}, -20)),
  seen(hall.SOUTH_EAST, 1.85, 3.4, vases("teal", "clay")),
  on_wall("S", 2.6, 3.6, 0, furniture.frame { picture = "painting/floor4/offering" }),
}

local function quarter(name, dressing) return { name = name, C.Renderer { fixed = true }, dressing } end

-- The box through which the hall and the bridge see each other: the opening, through the wall and its frame.
hall.BRIDGE_SIGHT = {
  center = storey.point("NW", 0, hall.BRIDGE_DOORWAY.height / 2, -0.5),
  size = { hall.BRIDGE_DOORWAY.width, hall.BRIDGE_DOORWAY.height, 3 }, yaw = plan.YAW.NW,
}

local function through_the_doorway(area) return tables.merge(hall.BRIDGE_SIGHT, { area = area }) end

-- The cottage shows beyond, through the outside's sight of it.
hall.area = storey.area { sees = { through_the_doorway "outside" } }

hall.scenery = {
  name = "Hall4F",
  C.Renderer { fixed = true },
  shell(storey, {
    openings = { hall.BRIDGE_DOORWAY, hall.LIFT_DOORWAY, BRAZIER_NICHE },
    columns = { [90] = "slim", [150] = "slim", [270] = "slim" },
  }),
  quarter("West", west), quarter("North", north), quarter("East", east), quarter("SouthEast", south_east),
}

return hall
