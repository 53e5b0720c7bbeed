-- Furniture without moving parts. A `size` is { width, height, depth }.
local materials = require "lib.materials"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local box, block = shapes.box, shapes.block
local WOOD, DARK_WOOD, BRASS = materials.WOOD, materials.DARK_WOOD, materials.BRASS

local furniture = {}

-- A stone pedestal with a band of glyphs: `scheme`, `size`.
function furniture.plinth(options)
  local scheme, width, height, depth = options.scheme, table.unpack(options.size or { 1.1, 0.7, 1.1 })
  local band_height = math.min(0.3, height - 0.4)
  local function bands(length, out)
    local count = math.max(1, math.floor((length - 0.3) / band_height / 0.8))
    return place.ring(2, shapes.panel {
      size = { length - 0.3, band_height }, uv = { 0, 0, count / 10, 1 },
      material = materials.picture("ornament/" .. scheme.name .. "/band"),
      pos = { 0, height - 0.19 - band_height / 2, 0.104 - out / 2 },
    })
  end
  return place.prop(options, {
    block { size = { width, 0.17, depth }, bevel = 0.045, worn = 1.12, material = materials.stone(scheme.wall) },
    block {
      size = { width - 0.22, height - 0.1, depth - 0.22 }, bevel = 0.03, faces = "front back left right",
      material = materials.stone(scheme.main),
    },
    block {
      size = { width - 0.04, 0.14, depth - 0.04 }, bevel = 0.045, cell = 0.28, worn = 1.12,
      material = materials.stone(scheme.trim), pos = { 0, height - 0.14, 0 },
    },
    band_height > 0.05 and { bands(width, depth), place.at({ 0, 0, 0 }, bands(depth, width), 90) },
  })
end

-- A framed picture for a wall, centred on the origin: `picture`, `size` = { width, height }, `material` of the frame.
function furniture.frame(options)
  local width, height = table.unpack(options.size or { 2.8, 2.24 })
  local wood, bar = options.material or DARK_WOOD, math.min(0.16, width * 0.09)
  local x, y = (width + bar) / 2 - 0.02, (height + bar) / 2 - 0.02
  return place.prop(options, {
    shapes.panel { size = { width, height }, material = materials.picture(options.picture), pos = { 0, 0, -0.07 } },
    place.mirror(box {
      size = { 2 * x, bar, 0.16 }, bevel = 0.04, cell = 0.8, material = wood, pos = { 0, y, -0.07 },
    }, "y"),
    place.mirror(box {
      size = { bar, 2 * y, 0.16 }, bevel = 0.04, cell = 0.8, grain = "y", material = wood, pos = { x, 0, -0.07 },
    }),
    place.grid(2, 2, { 2 * x, 2 * y }, box {
      size = { bar * 1.55, bar * 1.55, 0.22 }, bevel = 0.05, material = BRASS, pos = { 0, 0, -0.09 },
    }),
  })
end

local function turned_leg(height, wood)
  local profile = {
    { 0.06, 0.1 }, { 0.075, height * 0.3 }, { 0.055, height * 0.5 }, { 0.1, height * 0.78 }, { 0.07, height * 0.88 },
    { 0.09, height },
  }
  return {
    shapes.lathe { profile = profile, smooth = true, sides = 8, material = wood },
    shapes.ball { radius = { 0.1, 0.075, 0.1 }, sides = 8, material = BRASS, pos = { 0, 0.07, 0 } },
  }
end

-- `size`, `wood`, and `trim` (the apron's material).
function furniture.table(options)
  local wood, width, height, depth = options.wood or WOOD, table.unpack(options.size or { 2, 1.2, 1.1 })
  return place.prop(options, {
    block {
      size = { width, 0.12, depth }, bevel = 0.045, cell = 0.3, worn = 1.3, material = wood,
      pos = { 0, height - 0.12, 0 },
    },
    block {
      size = { width - 0.22, 0.16, depth - 0.22 }, bevel = 0.02, faces = "front back left right",
      material = options.trim or materials.TEAL, pos = { 0, height - 0.27, 0 },
    },
    place.corners(width / 2 - 0.17, depth / 2 - 0.17, turned_leg(height - 0.12, wood)),
  })
end

-- A padded seat with bolsters: `width`, `color`.
function furniture.bench(options)
  local width, cloth = options.width or 2.4, materials.cloth(options.color or "#2F7F80")
  return place.prop(options, {
    furniture.table { size = { width, 0.7, 0.9 }, trim = DARK_WOOD },
    block { size = { width - 0.14, 0.17, 0.8 }, bevel = 0.08, material = cloth, pos = { 0, 0.68, 0 } },
    place.mirror {
      pos = { width / 2 - 0.25, 0.98, 0 },
      shapes.rod {
        from = { 0, 0, -0.24 }, to = { 0, 0, 0.24 }, radius = 0.16, sides = 10, material = materials.cloth "#B4523A",
      },
      place.mirror(shapes.torus {
        radius = 0.16, thickness = 0.02, sides = 10, steps = 4, material = BRASS, pos = { 0, 0, 0.22 },
        rot = shapes.AXIS_FRONT,
      }, "z"),
    },
  })
end

-- A board on brackets, for a wall. Its top is at y = 0: `width`, `depth`.
function furniture.shelf(options)
  local width, depth = options.width or 2, options.depth or 0.55
  local bracket = {
    { 0, 0 }, { depth * 0.85, 0 }, { depth * 0.8, -0.1 }, { depth * 0.35, -0.18 }, { 0.1, -0.45 }, { 0, -0.48 },
  }
  return place.prop(options, {
    box { size = { width, 0.1, depth }, bevel = 0.035, worn = 1.3, material = WOOD, pos = { 0, -0.05, -depth / 2 } },
    place.mirror(shapes.extrusion {
      outline = bracket, depth = 0.1, bevel = 0.025, material = DARK_WOOD, pos = { width * 0.36, -0.09, 0 }, rot = 90,
    }),
  })
end

-- A pile of tied scrolls that lie along z, `rows` high.
function furniture.scrolls(options)
  local rows = options.rows or 2
  local scroll = {
    rot = shapes.AXIS_FRONT,
    shapes.cylinder {
      radius = 0.1, height = 0.66, bevel = 0.025, sides = 10, material = materials.CREAM, pos = { 0, -0.33, 0 },
    },
    shapes.rod { from = { 0, -0.36, 0 }, to = { 0, 0.36, 0 }, radius = 0.03, sides = 5, material = DARK_WOOD },
    shapes.torus { radius = 0.1, thickness = 0.016, sides = 10, steps = 3, material = materials.RED },
  }
  return place.prop(options, tables.times(rows, function(row)
    return place.at({ 0, row * 0.172 - 0.07, row % 2 * 0.05 }, place.row(rows + 1 - row, 0.205, scroll))
  end))
end

return furniture
