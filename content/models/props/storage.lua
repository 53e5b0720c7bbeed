-- Furniture that opens. A `size` is { width, height, depth }. A moving part is given as the options of its object (a
-- name, tag, components, and children such as the item in it); the parts that are not given stay shut for good.
local emblems = require "models.props.emblems"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local box, block = shapes.box, shapes.block
local WOOD, DARK_WOOD, BRASS = materials.WOOD, materials.DARK_WOOD, materials.BRASS
local FEET, BOARD = 0.4, 0.06

local storage = {}

local function part(options, pos, model) return place.prop(tables.merge(options, { pos = pos }), model) end

-- Five boards around the origin, without the one on top.
local function tray(width, height, depth, material)
  local function board(size, pos) return box { size = size, cell = 0.35, material = material, pos = pos } end
  return {
    board({ width, BOARD / 2, depth }, { 0, BOARD / 4 - height / 2, 0 }),
    place.mirror(board({ BOARD, height, depth }, { (width - BOARD) / 2, 0, 0 })),
    place.mirror(board({ width - BOARD, height, BOARD }, { 0, 0, (depth - BOARD) / 2 }), "z"),
  }
end

-- A panelled front, centred on the origin, with its back at z = 0.
local function front(width, height, trim)
  local grain = height > width and "y" or "x"
  return {
    box {
      size = { width, height, 0.09 }, bevel = 0.035, worn = 1.45, grain = grain, material = materials.wood "#B47C50",
      pos = { 0, 0, -0.045 },
    },
    box {
      size = { width - 0.24, height - 0.18, 0.04 }, bevel = 0.018, faces = "front", material = trim,
      pos = { 0, 0, -0.09 },
    },
  }
end

-- The body of a cabinet, open at the front. Gives also the width, height and middle height of its opening.
local function carcass(width, height, depth)
  local tall, middle = height - FEET - 0.14, (height + FEET - 0.14) / 2
  local foot = shapes.lathe {
    profile = { { 0.07, 0 }, { 0.12, 0.05 }, { 0.09, 0.13 }, { 0.14, 0.22 }, { 0.12, 0.3 } }, smooth = true, steps = 1,
    sides = 8, material = BRASS,
  }
  return {
    block {
      size = { width + 0.26, 0.15, depth + 0.22 }, bevel = 0.055, cell = 0.35, worn = 1.4, material = WOOD,
      pos = { 0, height - 0.15, -0.04 },
    },
    block {
      size = { width + 0.14, 0.14, depth + 0.14 }, bevel = 0.045, material = WOOD, pos = { 0, FEET - 0.14, -0.03 },
    },
    box {
      size = { width - 0.1, tall, BOARD }, faces = "front back", material = DARK_WOOD,
      pos = { 0, middle, (depth - BOARD) / 2 },
    },
    place.mirror(box {
      size = { 0.16, tall + 0.04, depth + 0.06 }, bevel = 0.04, grain = "y", material = WOOD,
      pos = { width / 2 - 0.08, middle, -0.03 },
    }),
    place.corners(width / 2 - 0.12, depth / 2 - 0.12, foot),
  }, width - 0.32, tall, middle
end

local function trim_of(options) return options.trim or materials.paint("#2F6F6C", 0.2) end

-- A chest of drawers: `size`, `columns`, `rows`, `trim`, and `drawers` by number, counted across from the top left. A
-- drawer's origin is the middle of its inner floor, and it opens towards -z.
function storage.cabinet(options)
  local width, height, depth = table.unpack(options.size or { 2.7, 2.1, 1 })
  local columns, rows = options.columns or 2, options.rows or 3
  local body, inner_width, inner_height, middle = carcass(width, height, depth)
  local across, up = inner_width / columns, inner_height / rows
  local function drawer(index)
    local moving, lift = (options.drawers or {})[index], up * 0.36 - BOARD / 2
    local column, row = (index - 1) % columns + 1, (index - 1) // columns + 1
    local pos = { (column - (columns + 1) / 2) * across, middle + ((rows + 1) / 2 - row) * up - lift, 0 }
    return part(moving, pos, { {
      pos = { 0, lift, 0 },
      place.at({ 0, 0, -depth / 2 }, {
        front(across - 0.05, up - 0.05, trim_of(options)), emblems.knob { pos = { 0, 0, -0.1 } },
      }),
      moving and place.at(
        { 0, 0, -0.05 }, tray(across - 0.14, up * 0.72, depth - 0.1, materials.wood "#D2A474")
      ) or false,
    } })
  end
  local face = box {
    size = { inner_width, inner_height, 0.02 }, faces = "front", material = materials.SOOT,
    pos = { 0, middle, depth / 2 - 0.1 },
  }
  local rail = box {
    size = { inner_width, 0.06, depth - 0.04 }, faces = "front top", material = DARK_WOOD, pos = { 0, middle, 0 },
  }
  return place.prop(options, {
    body, face, place.row(rows - 1, { 0, up, 0 }, rail), tables.times(columns * rows, drawer),
  })
end

-- Two doors: `size`, `trim`, `shelves`, `left`, `right`. A hinged door's origin is its hinge, and the left one opens by
-- a positive yaw. With `sliding` a door's origin is its middle, and it moves along x. The inner floor is at y = 0.4.
function storage.cupboard(options)
  local width, height, depth = table.unpack(options.size or { 2.2, 2.3, 1 })
  local body, inner_width, inner_height, middle = carcass(width, height, depth)
  local leaf, shelves = inner_width / 2, options.shelves or 1
  local function door(moving, side)
    local panel = front(leaf - 0.015, inner_height - 0.03, trim_of(options))
    if options.sliding then
      local grip = shapes.torus {
        radius = 0.08, thickness = 0.022, sides = 12, material = BRASS, pos = { side * (leaf / 2 - 0.26), 0, -0.11 },
        rot = shapes.AXIS_FRONT,
      }
      return part(moving, { side * leaf / 2, middle, 0.13 - depth / 2 + side * 0.072 }, { panel, grip })
    end
    local hinge = shapes.rod { from = { 0, -0.08, 0 }, to = { 0, 0.08, 0 }, radius = 0.035, material = BRASS }
    return part(moving, { side * leaf, middle, -depth / 2 - 0.08 }, {
      place.at({ -side * leaf / 2, 0, 0.08 }, panel), emblems.knob { pos = { -side * (leaf - 0.2), 0, -0.02 } },
      place.row(2, { 0, inner_height * 0.62, 0 }, hinge),
    })
  end
  local shelf = box {
    size = { inner_width, BOARD, depth - 0.3 }, bevel = 0.02, material = WOOD, pos = { 0, middle, 0.12 },
  }
  return place.prop(options, {
    body, place.row(shelves, { 0, inner_height / (shelves + 1), 0 }, shelf), door(options.left, -1),
    door(options.right, 1),
  })
end

local function chest_lid(width, depth, wood)
  local radius = depth / 2
  local function hoop(points, length, bevel, material, x)
    return shapes.extrusion {
      outline = outline.scaled(points, 1, 0.8), depth = length, bevel = bevel, material = material,
      pos = { x, 0.04, 0 }, rot = 90,
    }
  end
  local function strap(x, breadth)
    local rivets = tables.times(5, function(index)
      return place.at(
        { x, 0.04, 0 }, place.at({ 0, 0, 0 }, emblems.rivet { pos = { 0, 0, -radius - 0.035 } }, { index * 30, 0, 0 }),
        0, { 1, 0.8, 1 }
      )
    end)
    return { hoop(outline.band(radius - 0.05, radius + 0.035, 0, 180, 10), breadth, 0.016, BRASS, x), rivets }
  end
  return {
    pos = { 0, 0, -radius },
    tables.times(6, function(i)
      return hoop(outline.band(radius - 0.08, radius, i * 30 - 29.8, i * 30 - 0.2, 2), width - 0.02, 0.014, wood, 0)
    end),
    -- A lining closes the joints between the staves.
    hoop(outline.band(radius - 0.06, radius - 0.03, 0, 180, 6), width - 0.04, 0, wood, 0),
    place.mirror {
      hoop(outline.arc(radius - 0.03, 0, 180, 8), 0.05, 0, wood, width / 2 - 0.05), strap(width / 2 - 0.06, 0.15),
      strap(width / 4, 0.1),
    },
    place.mirror(block {
      size = { width + 0.08, 0.08, 0.1 }, bevel = 0.025, cell = 1, material = BRASS, pos = { 0, 0, radius },
    }, "z"),
    place.mirror(block {
      size = { 0.1, 0.08, depth }, bevel = 0.025, cell = 1, material = BRASS, pos = { width / 2 - 0.01, 0, 0 },
    }),
    box { size = { 0.17, 0.2, 0.05 }, bevel = 0.022, material = BRASS, pos = { 0, 0.02, -radius - 0.06 } },
    shapes.ball {
      radius = { 0.045, 0.055, 0.03 }, sides = 8, material = materials.gem "#22B0B0",
      pos = { 0, 0.02, -radius - 0.085 },
    },
  }
end

-- Gimmicks open a lid by a negative pitch, from a fixed local yaw. Given that `hinge_yaw`, the lid is mounted to suit,
-- below an object "Hinge".
local function hinged(options, pos, lid)
  local yaw = options.hinge_yaw
  if not yaw then return part(options.lid, pos, { lid }) end
  local mounted = place.prop(tables.merge(options.lid, { rot = yaw }), { place.at({ 0, 0, 0 }, lid, 180) })
  return { name = "Hinge", pos = pos, rot = { 0, 180 - yaw, 0 }, mounted }
end

-- A brass-bound chest: `size` (without the lid), `wood`, `lid`. Its front is left plain for a lock. The lid's origin is
-- its hinge at the back, and it opens by a positive pitch. The padded inner floor is at half its height.
function storage.chest(options)
  local wood, width, height, depth = options.wood or materials.wood "#A4683E", table.unpack(
    options.size or { 1.6, 0.82, 1 }
  )
  local rim = {
    outline = outline.rect(width + 0.08, depth + 0.08), holes = { outline.rect(width - 0.14, depth - 0.14) },
  }
  local function band(y)
    return shapes.extrusion(tables.merge(rim, {
      depth = 0.08, bevel = 0.022, material = BRASS, pos = { 0, y, 0 }, rot = shapes.FACE_UP,
    }))
  end
  return place.prop(options, {
    place.at({ 0, height / 2 + 0.02, 0 }, tray(width, height - 0.08, depth, wood)), band(0.1), band(height - 0.04),
    box {
      size = { width - 0.1, 0.1, depth - 0.1 }, faces = "top", cell = 0.25, material = materials.cloth "#9A3434",
      pos = { 0, height / 2 - 0.05, 0 },
    },
    place.corners(width / 2 - 0.05, depth / 2 - 0.05, {
      block {
        size = { 0.16, height - 0.14, 0.16 }, bevel = 0.025, faces = "front back left right", material = BRASS,
        pos = { 0, 0.1, 0 },
      },
      shapes.ball { radius = { 0.12, 0.07, 0.12 }, sides = 8, material = BRASS, pos = { 0, 0.05, 0 } },
      place.row(3, { 0, height / 4, 0 }, emblems.rivet { pos = { 0, height / 2 + 0.02, -0.08 } }),
    }),
    place.mirror(shapes.torus {
      radius = 0.13, thickness = 0.024, sides = 12, steps = 5, material = BRASS,
      pos = { width / 2 + 0.04, height * 0.55, 0 }, rot = { 0, 0, 98 },
    }),
    hinged(options, { 0, height, depth / 2 }, chest_lid(width, depth, wood)),
  })
end

return storage
