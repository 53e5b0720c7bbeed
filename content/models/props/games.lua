-- The pastimes of the games room.
local materials = require "lib.materials"
local outline = require "lib.outline"
local palette = require "lib.palette"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local BRASS, DARK_WOOD = materials.BRASS, materials.DARK_WOOD
local FAIENCE, IVORY = materials.paint("#2E9A86", 0.9), materials.paint("#F6EAD0", 0.6)
local CONE = {
  { 0, 0 }, { 0.3, 0 }, { 0.3, 0.08 }, { 0.16, 0.45 }, { 0.09, 0.72 }, { 0.15, 0.86 }, { 0.1, 0.98 }, { 0, 1 },
}
local SPOOL = { { 0, 0 }, { 0.3, 0 }, { 0.3, 0.1 }, { 0.17, 0.3 }, { 0.28, 0.52 }, { 0.26, 0.62 }, { 0, 0.64 } }

local games = {}

-- A playing piece 1 tall: a green cone, or an ivory `spool`. A `large` one has a brass collar and finer curves.
function games.piece(options)
  local body = shapes.lathe {
    profile = options.spool and SPOOL or CONE, smooth = true, steps = options.large and 3 or 1,
    sides = options.large and 18 or 8, material = options.spool and IVORY or FAIENCE,
  }
  local collar = shapes.torus {
    radius = options.spool and 0.18 or 0.1, thickness = 0.035, sides = 14, material = BRASS,
    pos = { 0, options.spool and 0.3 or 0.72, 0 },
  }
  return place.prop(options, { body, options.large and collar or false })
end

local function turned_leg(height)
  local profile = { { 0.1, 0 }, { 0.06, 0.12 }, { 0.05, height * 0.45 }, { 0.1, height * 0.8 }, { 0.08, height } }
  return {
    shapes.lathe { profile = profile, smooth = true, steps = 2, sides = 8, material = DARK_WOOD },
    shapes.ball { radius = { 0.11, 0.07, 0.11 }, sides = 8, material = BRASS, pos = { 0, 0.06, 0 } },
  }
end

-- Four turned legs, `height` tall, at (+-x, +-z).
function games.legs(x, z, height) return place.corners(x, z, turned_leg(height)) end

-- A game of senet on its stand, 1.9 long, left in mid-play.
function games.senet_table(options)
  local squares = { { -4, 1 }, { -3, 0 }, { -1, 1 }, { 0, -1 }, { 1, 0 }, { 3, -1 }, { 4, 1 }, { 2, 1 } }
  return place.prop(options, {
    games.legs(0.78, 0.22, 0.6),
    shapes.block { size = { 1.9, 0.26, 0.68 }, bevel = 0.04, worn = 1.4, material = DARK_WOOD, pos = { 0, 0.58, 0 } },
    shapes.box { size = { 1.6, 0.12, 0.7 }, bevel = 0.02, material = materials.LAPIS, pos = { 0, 0.71, 0 } },
    shapes.panel {
      size = { 1.76, 0.54 }, material = materials.picture("floor2/senet", 0.3), pos = { 0, 0.845, 0 },
      rot = shapes.FACE_UP,
    },
    tables.map(squares, function(square, index)
      local pos = { (square[1] - 0.5) * 0.17, 0.845, square[2] * 0.165 }
      return games.piece { spool = index % 2 == 0, pos = pos, scale = 0.22 }
    end),
  })
end

-- The round game of the coiled track, on a low table 1.5 across. Its top is at 0.62.
function games.round_table(options)
  local stem = { { 0.45, 0 }, { 0.4, 0.08 }, { 0.14, 0.2 }, { 0.12, 0.4 }, { 0.3, 0.52 } }
  return place.prop(options, {
    shapes.lathe { profile = stem, smooth = true, sides = 14, material = materials.PALE },
    shapes.cylinder {
      radius = 0.75, height = 0.11, bevel = 0.04, sides = 26, material = DARK_WOOD, pos = { 0, 0.5, 0 },
    },
    shapes.disc {
      radius = 0.68, material = materials.picture("floor2/coil", 0.3), pos = { 0, 0.615, 0 }, rot = shapes.FACE_UP,
    },
    place.ring(5, function(index)
      local color = index % 2 == 0 and palette.coral or palette.white
      return shapes.ball {
        radius = 0.05, sides = 8, material = materials.gem(color), pos = { 0, 0.66, 0.4 + index * 0.045 },
      }
    end),
  })
end

-- A painted spinning top that lies on its side.
function games.top(options)
  local body = { { 0, 0 }, { 0.1, 0.1 }, { 0.24, 0.26 }, { 0.2, 0.36 }, { 0.04, 0.4 }, { 0.03, 0.56 }, { 0, 0.57 } }
  return place.prop(options, { {
    rot = { 0, 0, 48 }, pos = { 0, 0.01, 0 },
    shapes.lathe { profile = body, smooth = true, sides = 14, material = materials.paint(palette.coral, 0.7) },
    shapes.torus { radius = 0.235, thickness = 0.025, sides = 14, material = IVORY, pos = { 0, 0.29, 0 } },
  } })
end

-- A ringed target for a wall, 1.5 across, with three darts in it.
function games.target(options)
  local colors = { palette.lapis, palette.cream, palette.green, palette.cream, palette.coral }
  local function dart(pos)
    return {
      pos = pos, rot = { 12, pos[1] * 30, 0 },
      shapes.rod { from = { 0, 0, 0 }, to = { 0, 0, -0.6 }, radius = 0.018, material = materials.WOOD },
      place.dial(3, shapes.extrusion {
        outline = { { 0.4, 0 }, { 0.62, 0 }, { 0.66, 0.09 } }, depth = 0.01, material = materials.RED, rot = 90,
      }),
    }
  end
  return place.prop(options, {
    tables.map(colors, function(color, index)
      return shapes.cylinder {
        radius = 0.85 - index * 0.145, height = 0.08 + index * 0.008, bevel = 0.02, sides = 24,
        material = materials.paint(color, 0.2), rot = shapes.AXIS_FRONT,
      }
    end),
    shapes.torus {
      radius = 0.72, thickness = 0.05, sides = 24, material = BRASS, rot = shapes.AXIS_FRONT, pos = { 0, 0, -0.06 },
    },
    dart { 0.05, 0.04, -0.1 }, dart { -0.32, 0.2, -0.1 }, dart { 0.3, -0.36, -0.1 },
  })
end

-- A bow harp, 2.3 tall.
function games.harp(options)
  local bow = outline.smooth({ { 0.6, 0.3 }, { -0.1, 0.35 }, { -0.55, 1 }, { -0.45, 1.8 }, { 0.05, 2.25 } }, 12)
  return place.prop(options, {
    shapes.block { size = { 1.2, 0.16, 0.5 }, bevel = 0.05, material = DARK_WOOD, pos = { 0.1, 0, 0 } },
    shapes.ball {
      radius = { 0.62, 0.22, 0.24 }, material = materials.paint(palette.green, 0.6), pos = { 0.12, 0.33, 0 },
    },
    shapes.tube {
      path = tables.map(bow, function(point) return { point[1], point[2], 0 } end), radius = 0.075,
      material = materials.WOOD,
    },
    shapes.ball { radius = 0.14, material = BRASS, pos = { 0.08, 2.27, 0 } },
    tables.times(5, function(index)
      local peg = bow[6 + index]
      return shapes.rod {
        from = { index * 0.14 - 0.22, 0.5, 0 }, to = { peg[1], peg[2], 0 }, radius = 0.009, sides = 4,
        material = materials.shadowless(materials.CREAM),
      }
    end),
  })
end

return games
