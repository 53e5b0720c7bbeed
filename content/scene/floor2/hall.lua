-- The games room's shell and dressing: everything on 2F that plays no part in a puzzle.
local C = require "lib.component"
local emblems = require "models.props.emblems"
local fire = require "models.props.fire"
local flame = require "models.effects.flame"
local furniture = require "models.props.furniture"
local games = require "models.props.games"
local materials = require "lib.materials"
local palette = require "lib.palette"
local place = require "lib.place"
local plan = require "models.tower.plan"
local plants = require "models.props.plants"
local portal = require "models.props.portal"
local random = require "lib.random"
local shapes = require "lib.shapes"
local shell = require "models.tower.hall"
local tables = require "lib.tables"
local textiles = require "models.props.textiles"
local vessels = require "models.props.vessels"
local winding_stairs = require "models.tower.winding_stairs"

local storey = plan.storey "floor2"
local scheme, on_wall, seen = storey.scheme, storey.on_wall, storey.seen

local NICHE_BACK = materials.shadowless(materials.stone(scheme.main))

local hall = {
  storey = storey,
  WEST = 270, NORTH = 0, EAST = 87, SOUTH_EAST = 155,
  DOORWAY = { side = "S", along = -1.7, width = 2.3, height = 3.6, depth = 0.5 },
  CRACK = { side = "SE", along = -3.83, width = 1.2, sill = 0.35, height = 1.2, depth = 0.8, back = NICHE_BACK },
  ROPE_ALONG = 3.47,
  BRAZIERS = {
    { fire = { 4.279, 11.799, -8.51 }, yaw = 150, event = 30, message = "FireHibachi2F1" },
    { fire = { 8.38, 11.799, 0.91 }, yaw = 80, event = 31, message = "FireHibachi2F2" },
    { fire = { -8.62, 11.799, -0.04 }, yaw = 272, event = 32, message = "FireHibachi2F3" },
  },
}

local HOLE = { from = 2.3, to = 4.7, out = 2.1 }
local LAMP_HEIGHT = 5.1

local function hole_corners()
  local corners = { { HOLE.from, -0.2 }, { HOLE.to, -0.2 }, { HOLE.to, HOLE.out }, { HOLE.from, HOLE.out } }
  return tables.map(corners, function(at)
    local point = storey.point("SE", at[1], 0, at[2])
    return { point[1], point[3] }
  end)
end

local function brazier(which)
  local at = which.fire
  return storey.at(at[1], at[3], fire.brazier { height = at[2] - storey.floor, band = palette.green }, which.yaw)
end

local function lamp(yaw, right, ahead)
  return seen(yaw, right, ahead, {
    fire.hanging_lamp { drop = storey.height - LAMP_HEIGHT }, flame { size = 0.35 },
    { name = "Glow", C.Light { color = "#FFC580", strength = 3.6, offset = { 0, 0.2, 0 } } },
  }, LAMP_HEIGHT)
end

local function banner(side, along)
  return on_wall(side, along, 4.8, 0, textiles.banner { scheme = scheme, width = 0.95 })
end

local function cushion(x, z, color, yaw)
  return textiles.cushion { color = color, pos = { x, 0, z }, rot = yaw, scale = 0.8 }
end

local function large_pieces()
  return {
    games.piece { large = true, scale = 1.15 }, games.piece { large = true, spool = true, pos = { 0.55, 0, -0.5 } },
  }
end

-- What came down with the floor above, in its colours. The blue mouse's run to the wall stays clear.
local function rubble()
  local roll, colors = random.new(22), palette.schemes.floor3.tiles
  return tables.times(26, function(index)
    local is_slab = index <= 8
    local size = is_slab and roll(0.6, 1) or roll(0.15, 0.4)
    local side = index % 3 == 0 and 1 or -1
    return shapes.box {
      size = { size, size * 0.4, size * roll(0.7, 1) }, bevel = 0.05, worn = 0.8,
      material = materials.vary(materials.stone(tables.cycle(colors, index)), roll),
      pos = { side * roll(0.75, side > 0 and 1.1 or 1.8), size * roll(0.12, 0.4), -roll(0.4, is_slab and 1.3 or 2.6) },
      rot = { roll(-25, 25), roll(0, 90), roll(-25, 25) },
    }
  end)
end

-- The broken edge of the hole, up to the floor above.
local function broken_edge()
  local roll, width = random.new(5), HOLE.to - HOLE.from
  local function chunk()
    return shapes.box {
      size = { roll(0.5, 0.7), 0.52, roll(0.3, 0.5) }, bevel = 0.06,
      rot = { roll(-10, 10), roll(-18, 18), roll(-8, 8) },
      material = materials.shadowless(materials.vary(materials.stone(scheme.wall), roll, 0.15)),
    }
  end
  return on_wall("SE", HOLE.from + width / 2, storey.height + 0.18, 0, {
    place.at({ 0, 0, -HOLE.out }, place.row(5, width / 4, chunk)),
    place.mirror(place.at({ width / 2, 0, -HOLE.out / 2 }, place.row(4, HOLE.out / 4, chunk), 90)),
  })
end

local function stairwell()
  local way = hall.DOORWAY
  return on_wall("S", way.along, 0, 0, {
    portal { scheme = scheme, width = way.width, height = way.height },
    winding_stairs {
      scheme = scheme, width = way.width, height = way.height, depth = 1.6, rise = -0.1, pos = { 0, 0.04, way.depth },
    },
  })
end

local west = {
  brazier(hall.BRAZIERS[3]), lamp(270, -1.6, 6), lamp(270, 1.6, 6), banner("NW", -0.4), banner("SW", 0.2),
  on_wall("SW", 2.8, 3.75, 0, games.target {}),
  seen(hall.WEST, -0.3, 3.7, textiles.rug { scheme = scheme, radius = 1.5 }),
  seen(hall.WEST, 1.45, 4.5, games.round_table {}),
  seen(hall.WEST, -0.5, 3.8, {
    cushion(-0.9, 0.2, palette.coral, 20), games.top { pos = { 0.3, 0.04, -0.5 }, rot = 30 },
  }),
  on_wall("NW", -1.9, 0, 1, plants.reeds { glaze = "lapis", scale = 0.8 }),
  seen(hall.WEST, -2.15, 4.2, vessels.amphora { glaze = "teal", scale = 0.75 }),
}

local north = {
  lamp(0, -1.9, 5.6), lamp(0, 1.9, 5.6), banner("N", -3.4), banner("N", 3.4),
  on_wall("N", 0, 3.75, 0, furniture.frame {
    picture = "floor2/senet", size = { 4.2, 1.3 }, material = materials.LAPIS,
  }),
  on_wall("N", 0, 2.6, 0.02, emblems.winged_sun { scheme = scheme, scale = 0.7 }),
  seen(hall.NORTH, 0, 4.3, textiles.carpet { scheme = scheme, length = 5.2 }),
  seen(hall.NORTH, 1.35, 4.6, {
    games.senet_table { rot = -32, scale = 0.85 }, cushion(0.1, -1.15, palette.lapis, -30),
  }),
  on_wall("N", 3.1, 0, 1.2, games.harp { rot = 10 }),
  on_wall("N", -3.1, 0, 1.1, plants.palm { glaze = "lapis", scale = 0.8 }),
}

local east = {
  brazier(hall.BRAZIERS[2]), lamp(90, 0, 5.6), banner("SE", -1.2),
  on_wall("NE", 2.2, 3.9, 0, furniture.frame { picture = "painting/floor2/garden", size = { 2, 1.6 } }),
  on_wall("SE", -3.4, 3.8, 0, {
    shapes.disc { radius = 0.85, material = materials.picture("floor2/coil", 0.3), pos = { 0, 0, -0.08 } },
    shapes.torus {
      radius = 0.87, thickness = 0.08, sides = 28, material = materials.BRASS, rot = shapes.AXIS_FRONT,
      pos = { 0, 0, -0.06 },
    },
  }),
  seen(hall.EAST, 0.1, 3.7, {
    shapes.block { size = { 3, 0.05, 2.4 }, bevel = 0.02, material = materials.cloth(palette.lapis) },
    shapes.panel {
      size = { 2.8, 2.2 }, uv = { 0, 0, 0.4, 1 }, material = materials.picture "floor2/senet",
      pos = { 0, 0.055, 0 }, rot = shapes.FACE_UP,
    },
    place.at({ -1.05, 0.05, 0.6 }, large_pieces()), games.piece { large = true, pos = { 1, 0.05, -0.1 }, scale = 1.1 },
    games.piece { large = true, spool = true, pos = { 0.35, 0.05, -0.75 } },
  }),
  on_wall("SE", -1.3, 0, 1.1, plants.reeds { glaze = "teal", scale = 0.8 }),
}

local south_east = {
  brazier(hall.BRAZIERS[1]), lamp(150, 1.2, 5.4), banner("SE", 1.3),
  on_wall("SE", hall.ROPE_ALONG, 0, 0, rubble()),
  seen(hall.SOUTH_EAST, 0.2, 3.9, textiles.rug { scheme = scheme, radius = 1.4 }),
  seen(hall.SOUTH_EAST, -2, 4.4, large_pieces()),
  seen(hall.SOUTH_EAST, 1.9, 3.8, {
    vessels.basket { fruit = palette.gold, scale = 0.85 }, games.top { pos = { -0.8, 0, -0.5 } },
  }),
  on_wall("S", 2.4, 0, 0.7, furniture.bench { color = palette.green }),
}

local function quarter(name, dressing) return { name = name, C.Renderer { fixed = true }, dressing } end

hall.area = storey.area {
  sky = "#8C94AC", ground = "#948068",
  sees = {
    { area = "floor3", center = storey.point("SE", hall.ROPE_ALONG, storey.height, 1), size = { 3.2, 0.6, 3.2 } },
  },
}

hall.scenery = {
  name = "Hall2F",
  C.Renderer { fixed = true },
  shell(storey, {
    openings = { hall.DOORWAY, hall.CRACK }, ceiling_holes = { hole_corners() },
    columns = { [90] = "slim", [150] = "slim" }, beams = { [150] = false },
  }),
  quarter("West", west), quarter("North", north), quarter("East", east), quarter("SouthEast", south_east),
  quarter("Stairwell", stairwell()), quarter("Hole", broken_edge()),
}

return hall
