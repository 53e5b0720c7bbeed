-- The crypt's shell and dressing, with its ladder and the bowls of its nine wall fires.
local C = require "lib.component"
local crypt = require "models.props.crypt"
local emblems = require "models.props.emblems"
local fire = require "models.props.fire"
local furniture = require "models.props.furniture"
local materials = require "lib.materials"
local paving = require "models.tower.paving"
local place = require "lib.place"
local plan = require "models.tower.plan"
local shapes = require "lib.shapes"
local shell = require "models.tower.hall"
local statues = require "models.props.statues"
local storage = require "models.props.storage"
local tables = require "lib.tables"
local textiles = require "models.props.textiles"
local vessels = require "models.props.vessels"

local storey = plan.storey "basement"
local scheme, on_wall, seen = storey.scheme, storey.on_wall, storey.seen
local BRASS, BRONZE, FIXED = materials.BRASS, materials.BRONZE, C.Renderer { fixed = true }

local hall = {
  storey = storey,
  LADDER_ALONG = -1.8, GUTTER_HEIGHT = 4.9,
  GLASS_NICHE = {
    side = "S", along = -1.3, width = 1.5, sill = 1.4, height = 1, depth = 0.9,
    back = materials.shadowless(materials.cloth "#8A3E2C"),
  },
  -- The yaws of the main views.
  NORTH = 0, EAST = 60, SOUTH = 183, WEST = 270,
}

-- { side, along, out } of each fire that the gimmick lights, and their height.
local WALL_FIRES = {
  { "S", -1.301, 0.27 }, { "S", 2.405, 0.27 }, { "SW", -3.666, 0.24 }, { "N", -3.684, 0.1 }, { "N", 0.077, 0.1 },
  { "N", 3.634, 0.1 }, { "NE", -3.66, 0.25 }, { "NE", -0.04, 0.25 }, { "NE", 3.626, 0.35 },
}
local FIRE_HEIGHT = 5.424

local function fire_niche(spot)
  return {
    side = spot[1], along = spot[2], width = 1.1, sill = 5.02, height = 1.5, depth = 0.45,
    back = materials.shadowless(materials.stone "#B0603C"),
  }
end

local function fire_bowl(spot)
  return on_wall(spot[1], spot[2], FIRE_HEIGHT, spot[3], {
    shapes.lathe {
      profile = {
        { 0, -0.62 }, { 0.1, -0.5 }, { 0.14, -0.34 }, { 0.34, -0.2 }, { 0.42, 0 }, { 0.36, 0.01 }, { 0, -0.06 },
      },
      smooth = true, sides = 14, material = materials.shadowless(BRONZE),
    },
    shapes.torus { radius = 0.41, thickness = 0.035, sides = 14, steps = 4, material = materials.shadowless(BRASS) },
  })
end

-- The pipe that carries the oil from the torch holder to the bowls.
local function gutter(side)
  local collar = shapes.cylinder { radius = 0.1, height = 0.12, sides = 8, material = BRASS, rot = shapes.AXIS_RIGHT }
  return on_wall(side, 0, hall.GUTTER_HEIGHT, 0.12, {
    shapes.rod { from = { -5.6, 0, 0 }, to = { 5.6, 0, 0 }, radius = 0.06, material = materials.shadowless(BRONZE) },
    place.row(6, 1.83, collar),
  })
end

-- It reaches up into a shaft, at whose top a little daylight shows.
local function ladder()
  local top = storey.height + 0.4
  return on_wall("N", hall.LADDER_ALONG, 0, 0.55, {
    name = "Ladder", FIXED,
    place.mirror {
      shapes.rod { from = { 0.45, 0, 0 }, to = { 0.45, top, 0 }, radius = 0.065, material = BRASS },
      shapes.cylinder {
        radius = 0.15, top = 0.09, height = 0.2, bevel = 0.03, material = BRONZE, pos = { 0.45, 0, 0 },
      },
      place.at({ 0.45, 3.4, 0 }, place.row(3, { 0, 2.1, 0 }, shapes.rod {
        from = { 0, 0, 0 }, to = { 0, 0, 0.55 }, radius = 0.045, material = BRONZE,
      })),
    },
    tables.times(15, function(rung)
      return shapes.rod {
        from = { -0.45, rung * 0.48, 0 }, to = { 0.45, rung * 0.48, 0 }, radius = 0.045, material = BRASS,
      }
    end),
    shapes.panel {
      size = { 3, 3 }, material = materials.glow("#4A6C9C", 0.6), pos = { 0, top, -0.6 }, rot = shapes.FACE_DOWN,
    },
  })
end

local function jars(tall, small)
  return {
    vessels.amphora { glaze = tall, scale = 0.85, rot = 25 },
    vessels.ewer { glaze = small, scale = 0.62, pos = { 0.5, 0, -0.65 }, rot = -20 },
  }
end

local function on_plinth(height, thing)
  return { furniture.plinth { scheme = scheme, size = { 1, height, 1 } }, place.at({ 0, height, 0 }, thing) }
end

local function case(side, along, color)
  return on_wall(side, along, 0, 0.15, crypt.mummy_case { scheme = scheme, color = color })
end

local north = {
  case("N", -3.75), case("N", 3.75, "#2B7F7C"),
  on_wall("N", 0.05, 3.2, 0, emblems.scarab { scale = 0.9 }),
  seen(hall.NORTH, 0, 5.2, textiles.carpet { scheme = scheme, length = 4.8, rot = 90 }),
  seen(hall.NORTH, -2.25, 4.6, jars("clay", "teal")),
  seen(hall.NORTH, 2.3, 5, storage.chest { rot = 28, scale = 0.85 }),
  seen(hall.NORTH, 1.6, 3.9, crypt.hoard { scale = 0.8 }),
}

local east = {
  case("NE", -3.7, "#8A3E2C"), case("NE", 3.65),
  on_wall("NE", -0.6, 3.05, 0, emblems.winged_sun { scheme = scheme, scale = 1.1 }),
  seen(hall.EAST, 0.3, 4.2, textiles.rug { scheme = scheme, radius = 1.8 }),
  seen(hall.EAST, -2.3, 4.9, jars("cream", "clay")), seen(hall.EAST, -1.5, 3, furniture.scrolls { rows = 3, rot = 30 }),
  on_wall("SE", 0, 3.2, 0, furniture.frame { picture = "painting/basement/offering" }), case("SE", -3.2),
  case("SE", 3.2),
}

local south = {
  seen(hall.SOUTH, 0, 5.2, textiles.carpet { scheme = scheme, length = 4.8, rot = 90 }),
  on_wall("S", -3.6, 0, 1.1, on_plinth(0.8, statues.falcon { rot = -20 })),
  seen(hall.SOUTH, -2.1, 4.3, jars("lapis", "cream")),
  seen(hall.SOUTH, 2.1, 4.2, crypt.hoard { seed = 4, scale = 0.9 }), seen(hall.SOUTH, 2.6, 5.2, vessels.basket {}),
}

-- A thing on the wall at either side of the tomb.
function hall.by_the_tomb(node) return { on_wall("SW", 3, 3.5, 0, node), on_wall("NW", -3, 3.5, 0, node) } end

local west = {
  seen(hall.WEST, 0, 7.2, crypt.tomb { scheme = scheme }),
  seen(hall.WEST, 0, 7.6, place.mirror(place.at({ 3.05, 0, 0 }, statues.obelisk { scheme = scheme, height = 3.6 }))),
  hall.by_the_tomb(fire.sconce {}),
  on_wall("NW", 1.5, 3.2, 0, furniture.frame { picture = "painting/basement/oasis" }),
  seen(hall.WEST, 1.5, 4, crypt.hoard { seed = 7 }), seen(hall.WEST, 2.1, 5, storage.chest { rot = 30, scale = 0.7 }),
}

local function quarter(name, dressing) return { name = name, FIXED, dressing } end

hall.area = storey.area { sky = "#8A7C98", ground = "#9A7462", key = "#FFD2A0", unlit = 0.3, lampsToFill = 12 }

hall.scenery = {
  name = "Crypt", FIXED,
  shell(storey, {
    openings = tables.join({ hall.GLASS_NICHE }, tables.map(WALL_FIRES, fire_niche)),
    ceiling_holes = { paving.hole(hall.LADDER_ALONG, 8.9, 1.6, 1.6) },
  }),
  tables.map(WALL_FIRES, fire_bowl), tables.map({ "N", "NE", "SE", "S", "SW", "NW" }, gutter), ladder(),
  quarter("North", north), quarter("East", east), quarter("South", south), quarter("West", west),
}

return hall
