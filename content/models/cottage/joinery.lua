-- The cottage's timber: its materials, and the beams, arches and boards that it is put together from.
local emblems = require "models.props.emblems"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local joinery = {
  OAK = materials.wood("#6E452C"), PINE = materials.wood("#C08A55"), SAGE = materials.wood("#5C9488"),
  PLUM = materials.wood("#5B4A9A"), PLASTER = materials.plaster("#F0DDB8"), BRICK = materials.stone("#B8664A"),
}

-- A beam in the plane of a wall, between two { x, y } points: `width`, `depth`, `material`, `bevel`, `cell`.
function joinery.beam(from, to, options)
  local middle = vector.lerp(from, to, 0.5)
  return shapes.box {
    size = { vector.distance(from, to), options.width, options.depth }, bevel = options.bevel or 0.035,
    cell = options.cell,
    grain = "x", worn = 1.2, material = options.material or joinery.OAK, pos = { middle[1], middle[2], 0 },
    rot = { 0, 0, math.deg(math.atan(to[2] - from[2], to[1] - from[1])) },
  }
end

-- The frame round an arched opening: `width` and `height` of the opening, `border`, `depth`, `material`.
function joinery.arch(options)
  local radius, border = options.width / 2, options.border
  local curve = outline.moved(outline.band(radius, radius + border, 0, 180, 10), 0, options.height - radius)
  table.insert(curve, 12, { -radius - border, 0 })
  table.insert(curve, 13, { -radius, 0 })
  return shapes.extrusion {
    outline = tables.join(curve, { { radius, 0 }, { radius + border, 0 } }), depth = options.depth,
    bevel = math.min(0.04, border / 4), material = options.material or joinery.OAK,
  }
end

-- Courses of bricks that stand on y = 0 and face the front: `size`, `brick` = { width, height }, `material`, and
-- `skip(x, y)` for where there are none.
function joinery.bricks(options)
  local width, height, depth = table.unpack(options.size)
  local columns, rows = math.floor(width / options.brick[1] + 0.5), math.floor(height / options.brick[2] + 0.5)
  local roll, step, rise = random.new(width + height), width / columns, height / rows
  return place.prop(options, tables.times(rows, function(row)
    return tables.times(columns + row % 2, function(column)
      local start = (column - 1 - row % 2 / 2) * step
      local left, right = math.max(0, start), math.min(width, start + step)
      local x, y = (left + right - width) / 2, (row - 0.5) * rise
      return not (options.skip and options.skip(x, y)) and shapes.box {
        size = { right - left, rise, depth }, bevel = 0.025, pos = { x, y, 0 }, faces = options.faces,
        material = materials.vary(options.material or joinery.BRICK, roll, 0.2),
      }
    end)
  end))
end

-- A board on two brackets, for a wall. Its top is at y = 0, and the list stands on it: `width`.
function joinery.shelf(options)
  local bracket = shapes.extrusion {
    outline = { { 0, 0 }, { 0.32, 0 }, { 0.26, -0.09 }, { 0.1, -0.14 }, { 0.06, -0.32 }, { 0, -0.34 } }, depth = 0.07,
    bevel = 0.015, material = joinery.OAK, pos = { options.width / 2 - 0.18, -0.07, 0.22 }, rot = 90,
  }
  return place.at({ 0, 0, -0.22 }, place.prop(options, {
    shapes.box {
      size = { options.width, 0.08, 0.44 }, bevel = 0.025, cell = 0.3, material = joinery.PINE, pos = { 0, -0.04, 0 },
    },
    place.mirror(bracket),
  }))
end

-- A framed panel, centred and facing the front: `size` = { width, height }, `material`, and `inset` for the field.
function joinery.panel(options)
  local width, height = table.unpack(options.size)
  return place.prop(options, {
    shapes.extrusion {
      outline = outline.rect(width, height), holes = { outline.rect(width - 0.2, height - 0.2, 0.05) }, depth = 0.07,
      bevel = 0.018, material = options.material,
    },
    shapes.box {
      size = { width - 0.16, height - 0.16, 0.03 }, cell = 0.25, grain = "y",
      material = options.inset or options.material,
    },
  })
end

-- A hollow case that stands on y = 0, open to the front: `size`, `board` (its thickness), `material`, `lining`.
function joinery.case(options)
  local width, height, depth = table.unpack(options.size)
  local board = options.board or 0.08
  local function part(size, pos, material)
    return shapes.box { size = size, bevel = board / 4, cell = 0.3, pos = pos, material = material or options.material }
  end
  return place.prop(options, {
    place.mirror(part({ board, height, depth }, { (width - board) / 2, height / 2, 0 })),
    part({ width - board, board, depth - 0.01 }, { 0, board / 2, 0 }),
    part({ width - board, board, depth - 0.01 }, { 0, height - board / 2, 0 }),
    part({ width - board, height - board, 0.04 }, { 0, height / 2, depth / 2 - 0.03 }, options.lining),
  })
end

-- A turned leg or baluster of a given height.
function joinery.spindle(height, radius, material)
  local turning = { { 0.7, 0 }, { 0.9, 0.08 }, { 0.55, 0.18 }, { 1.15, 0.5 }, { 0.6, 0.76 }, { 1, 0.85 }, { 0.9, 1 } }
  return shapes.lathe { profile = outline.scaled(turning, radius, height), sides = 8, material = material }
end

-- A tile in a brass bezel, facing the front, on which a lock paints: `name`, `size`, `color`, and the `faces` of
-- its values (emblems.tile_face), digits unless it is given others.
function joinery.tile(options)
  local size = options.size
  return {
    shapes.box { size = { size * 1.16, size * 1.16, 0.04 }, bevel = 0.015, material = materials.BRASS },
    shapes.box {
      name = options.name, size = { size, size, 0.06 }, bevel = 0.012,
      material = materials.paint(options.color or "#F8ECD2", 0.1),
      emblems.tile_face { faces = options.faces or emblems.DIGIT_FACES, size = size * 0.88, pos = { 0, 0, -0.03 } },
    },
  }
end

return joinery
