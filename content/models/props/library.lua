-- The furniture of a library.
local emblems = require "models.props.emblems"
local furniture = require "models.props.furniture"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local box, block, rod = shapes.box, shapes.block, shapes.rod
local WOOD, DARK_WOOD, BRASS = materials.WOOD, materials.DARK_WOOD, materials.BRASS
local PAPYRUS = materials.matte "#F3DFB0"
local SEALS = { "#B4472F", "#D08F35", "#2F6F6C", "#7E2F2F" }
local HOLE, RACK_DEPTH, RACK_FOOT = 0.68, 0.6, 0.34

local library = {}

-- A rolled scroll on a rod with a painted knob, standing on its end. There are hundreds, so they cast no shadow.
local function scroll(roll, length)
  local paper = materials.vary(PAPYRUS, roll, 0.14)
  local seal = materials.paint(SEALS[math.floor(roll(1, #SEALS + 0.99))])
  return {
    shapes.cylinder { radius = roll(0.085, 0.115), height = length, sides = 7, material = materials.shadowless(paper) },
    shapes.cylinder {
      radius = 0.045, top = 0.03, height = 0.07, sides = 5, material = materials.shadowless(seal),
      pos = { 0, length, 0 },
    },
  }
end

local HEAP = { { -0.19, 0.1 }, { 0.01, 0.1 }, { 0.2, 0.1 }, { -0.09, 0.28 }, { 0.11, 0.28 }, { 0.01, 0.45 } }

local function pigeonhole(roll)
  return tables.times(math.floor(roll(2, #HEAP + 0.99)), function(index)
    local pos = { HEAP[index][1], HEAP[index][2] + 0.035 - HOLE / 2, -0.1 }
    return place.at(pos, scroll(roll, roll(0.4, 0.58)), shapes.AXIS_FRONT)
  end)
end

-- Pigeonholes full of scrolls, for a wall: `columns`, `rows` (each 0.68), `seed`.
function library.rack(options)
  local columns, rows, roll = options.columns, options.rows, random.new(options.seed or 1)
  local width, height = columns * HOLE, rows * HOLE
  local function course(y, tall, out, material)
    local size = { width + 2 * out, tall, RACK_DEPTH + out }
    return block { size = size, bevel = 0.035, cell = 0.7, material = material, pos = { 0, y, -size[3] / 2 } }
  end
  local function board(size, grain)
    return box { size = size, cell = 0.7, grain = grain, material = WOOD, pos = { 0, 0, -size[3] / 2 } }
  end
  return place.prop(options, {
    course(0, RACK_FOOT, 0.09, DARK_WOOD), course(RACK_FOOT + height, 0.22, 0.07, materials.RED),
    course(RACK_FOOT + height + 0.22, 0.1, 0.16, WOOD),
    place.row(columns, HOLE, emblems.rivet { pos = { 0, RACK_FOOT + height + 0.11, -RACK_DEPTH - 0.07 }, scale = 1.6 }),
    {
      pos = { 0, RACK_FOOT + height / 2, 0 },
      shapes.panel { size = { width, height }, cell = 0.7, material = DARK_WOOD, pos = { 0, 0, -0.17 } },
      place.row(columns + 1, HOLE, board({ 0.08, height, RACK_DEPTH + 0.02 }, "y")),
      place.row(rows + 1, { 0, HOLE, 0 }, board({ width, 0.07, RACK_DEPTH }, "x")),
      place.grid(columns, rows, { HOLE, HOLE }, function() return pigeonhole(roll) end),
    },
  })
end

-- Leans back on whatever stands at z = 0, with its feet a quarter of its `height` in front.
function library.ladder(options)
  local height = options.height
  local foot, top = { 0, 0.05, -height / 4 }, { 0, height, -0.05 }
  local rung = rod { from = { -0.36, 0, 0 }, to = { 0.36, 0, 0 }, radius = 0.04, sides = 6, material = materials.RED }
  local rungs = math.floor(height / 0.45)
  return place.prop(options, {
    place.mirror(rod {
      from = foot, to = top, radius = 0.06, sides = 6, material = materials.wood "#D2A474", pos = { 0.33, 0, 0 },
    }),
    tables.times(rungs, function(index) return place.at(vector.lerp(foot, top, index / (rungs + 0.7)), rung) end),
  })
end

-- An unrolled scroll between its rods, upright and centred: `picture`, `size`.
function library.sheet(options)
  local width, height = table.unpack(options.size)
  local knob = shapes.ball { radius = 0.05, sides = 8, material = BRASS, pos = { 0, height / 2 + 0.06, 0 } }
  return place.prop(options, {
    shapes.panel {
      size = options.size, cell = 0.3, material = materials.picture(options.picture), pos = { 0, 0, -0.012 },
    },
    place.mirror {
      pos = { width / 2 + 0.04, 0, -0.065 }, place.mirror(knob, "y"),
      shapes.cylinder {
        radius = 0.065, height = height + 0.04, bevel = 0.015, sides = 10, material = PAPYRUS,
        pos = { 0, -height / 2 - 0.02, 0 },
      },
    },
  })
end

library.LECTERN_TOP, library.LECTERN_SLOPE = 1.6, 24

-- A sloping board on a turned foot, with a scroll open on it: `picture`, `size` (of the scroll), `board` (a material).
function library.lectern(options)
  local width, height = table.unpack(options.size)
  local profile = {
    { 0.46, 0.1 }, { 0.3, 0.2 }, { 0.12, 0.34 }, { 0.17, 0.6 }, { 0.1, 0.95 }, { 0.11, 1.2 }, { 0.26, 1.42 },
  }
  return place.prop(options, {
    shapes.cylinder { radius = 0.52, height = 0.12, bevel = 0.04, sides = 14, material = DARK_WOOD },
    shapes.lathe { profile = profile, smooth = true, steps = 2, sides = 12, material = WOOD },
    shapes.torus { radius = 0.12, thickness = 0.04, sides = 12, steps = 5, material = BRASS, pos = { 0, 0.98, 0 } },
    {
      pos = { 0, library.LECTERN_TOP, 0 }, rot = { 90 - library.LECTERN_SLOPE, 0, 0 },
      box {
        size = { width + 0.36, height + 0.3, 0.1 }, bevel = 0.04, cell = 0.4, material = options.board or WOOD,
        pos = { 0, 0, 0.05 },
      },
      box {
        size = { width + 0.38, 0.06, 0.2 }, bevel = 0.02, material = BRASS, pos = { 0, -height / 2 - 0.15, 0.01 },
      },
      library.sheet { picture = options.picture, size = options.size },
    },
  })
end

-- A folding stool with a leather seat.
function library.stool(options)
  local leg = rod { from = { -0.34, 0.04, 0.26 }, to = { 0.34, 0.62, 0.26 }, radius = 0.045, material = DARK_WOOD }
  local rail = rod { from = { 0.35, 0.64, -0.36 }, to = { 0.35, 0.64, 0.36 }, radius = 0.055, material = WOOD }
  return place.prop(options, {
    place.mirror { place.mirror(leg, "z"), rail },
    shapes.extrusion {
      outline = outline.band(0.95, 1, 250, 290, 5), depth = 0.6, bevel = 0.015, material = materials.cloth "#B4472F",
      pos = { 0, 1.59, 0 },
    },
  })
end

-- A pot of ink with reed pens in it.
local function inkwell(pos)
  local pen = rod { from = { 0, 0.1, 0 }, to = { 0.12, 0.5, 0 }, radius = 0.012, sides = 4, material = materials.CREAM }
  return {
    pos = pos, place.ring(3, pen),
    shapes.lathe {
      profile = { { 0.07, 0 }, { 0.12, 0.08 }, { 0.06, 0.18 }, { 0.08, 0.22 }, { 0, 0.2 } }, smooth = true, sides = 10,
      material = materials.TEAL,
    },
  }
end

library.DESK_TOP = 1.1

-- A scribe's table, with his work on it.
function library.desk(options)
  local top = library.DESK_TOP
  return place.prop(options, {
    furniture.table { size = { 2.1, top, 1.15 }, trim = materials.RED },
    library.sheet {
      picture = "floor3/writing", size = { 0.85, 0.62 }, pos = { -0.12, top, -0.08 }, rot = { 90, 8, 0 },
    },
    inkwell { -0.85, top, 0.28 }, furniture.scrolls { rows = 2, pos = { 0.76, top, 0.05 }, scale = 0.7, rot = -8 },
  })
end

-- A leather bin of upright scrolls, 1.2 tall: `color`, `seed`.
function library.bin(options)
  local roll = random.new(options.seed or 1)
  local function upright(length) return place.detail(scroll(roll, length), 2) end
  local function hoop(y)
    return shapes.torus { radius = 0.37, thickness = 0.035, sides = 14, steps = 4, material = BRASS, pos = { 0, y, 0 } }
  end
  return place.prop(options, {
    shapes.lathe {
      profile = { { 0.35, 0 }, { 0.37, 0.72 }, { 0.33, 0.72 }, { 0.32, 0.4 }, { 0, 0.4 } }, sides = 14,
      material = materials.paint(options.color or SEALS[1], 0.15),
    },
    hoop(0.1), hoop(0.7), place.at({ 0, 0.3, 0 }, upright(0.95)),
    place.ring(5, function() return place.at({ 0, 0.3, 0.17 }, upright(roll(0.6, 0.9)), { 8, 0, 0 }) end),
  })
end

-- A brass cup, 0.24 tall, that holds a crystal by its point.
function library.gem_stand(options)
  local profile = { { 0.16, 0 }, { 0.14, 0.04 }, { 0.04, 0.08 }, { 0.05, 0.14 }, { 0.11, 0.24 }, { 0, 0.2 } }
  return place.prop(options, { shapes.lathe { profile = profile, smooth = true, sides = 14, material = BRASS } })
end

return library
