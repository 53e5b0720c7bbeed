-- The things that get something done: crystals, plate, rope, torch, lever handle, key and hammer. Each is centred.
local answers = require "models.items.answers"
local flame = require "models.effects.flame"
local lever_handle = require "models.props.lever_handle"
local materials = require "lib.materials"
local outline = require "lib.outline"
local palette = require "lib.palette"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local paint, BRASS = materials.paint, materials.BRASS
local LAST_CRYSTAL = 10
local CRYSTAL_LEVELS = { { 0, -0.48 }, { 0.26, -0.2 }, { 0.31, 0.18 }, { 0, 0.54 } }
local CRYSTAL_COLORS = { "#E02818", "#FF5A14", "#FFA428" }
local SLANTED = { 0, 15, -35 }

local function hoop(radius, thickness, y, material)
  return shapes.torus { radius = radius, thickness = thickness, sides = 16, pos = { 0, y, 0 }, material = material }
end

-- A fire crystal, pointed at both ends, red below and yellow above. Each facet is its own flat surface.
local function crystal()
  local function edge(level) return { vector.polar(210, level[1], level[2]), vector.polar(150, level[1], level[2]) } end
  return place.ring(6, function(side)
    return tables.map(CRYSTAL_COLORS, function(color, band)
      local material = paint(palette.shade(color, side % 2 == 0 and 1 or 0.86), 1.4)
      return shapes.surface {
        rows = { edge(CRYSTAL_LEVELS[band]), edge(CRYSTAL_LEVELS[band + 1]) }, material = material,
      }
    end)
  end)
end

-- A bronze plate with a hole in each column; an arrow shows which way they read.
local function pierced_plate()
  local cell, columns = answers.PLATE_CELL, #answers.PLATE_HOLES
  local places = tables.map(answers.PLATE_HOLES, function(row, column)
    return { (column - (columns + 1) / 2) * cell, ((answers.PLATE_ROWS + 1) / 2 - row) * cell }
  end)
  local holes = tables.map(places, function(at) return outline.moved(outline.circle(cell * 0.45), at[1], at[2]) end)
  local width, height = columns * cell + 0.14, answers.PLATE_ROWS * cell + 0.14
  local arrow = {
    { -0.16, -0.02 }, { 0.05, -0.02 }, { 0.05, -0.06 }, { 0.16, 0 }, { 0.05, 0.06 }, { 0.05, 0.02 }, { -0.16, 0.02 },
  }
  return {
    shapes.extrusion {
      outline = outline.rect(width, height, 0.07), holes = holes, depth = 0.04, material = paint("#2F7F84", 0.5),
    },
    shapes.extrusion {
      outline = outline.rect(width + 0.04, height + 0.04, 0.09),
      holes = { outline.rect(width - 0.06, height - 0.06, 0.05) }, depth = 0.06, bevel = 0.012, material = BRASS,
    },
    tables.map(places, function(at)
      return { pos = { at[1], at[2], -0.018 }, rot = shapes.AXIS_FRONT, hoop(cell * 0.46, 0.012, 0, BRASS) }
    end),
    shapes.extrusion { outline = arrow, depth = 0.02, pos = { cell, cell, -0.025 }, material = BRASS },
  }
end

-- A hank of two twisted strands, bound at the top, with a loose end.
local function rope()
  local function strand(loop, phase, color)
    local path = tables.times(49, function(i)
      local turn, twist = (i - 1) * 7.5, (i - 1) * 90 + phase
      local radius = 0.33 + loop % 2 * 0.075 * (1 - 0.5 * vector.cos(turn)) + 0.02 * vector.cos(twist)
      return {
        radius * vector.sin(turn) * 0.9, radius * vector.cos(turn) * 1.1, (loop - 2) * 0.07 + 0.02 * vector.sin(twist),
      }
    end)
    return shapes.tube { path = path, radius = 0.032, steps = 2, sides = 5, open = true, material = paint(color, 0.05) }
  end
  local binding = paint("#B4523A", 0.1)
  return {
    tables.times(3, function(loop) return { strand(loop, 0, "#DDB674"), strand(loop, 180, "#C09452") } end),
    place.row(4, 0.05, {
      pos = { 0, 0.38, 0 }, rot = shapes.AXIS_RIGHT, scale = { 0.75, 1, 1.15 }, hoop(0.1, 0.03, 0, binding),
    }),
    shapes.tube {
      path = { { 0.05, 0.35, -0.1 }, { 0.2, 0.15, -0.17 }, { 0.13, -0.1, -0.17 } }, radius = { 0.04, 0.04, 0.04, 0.06 },
      material = paint("#DDB674", 0.05),
    },
  }
end

-- Along y, from -0.6 to the top of its wrapping at 0.5.
local function torch(burning)
  local cloth = paint(burning and "#5A3422" or "#E8D8B4", 0)
  local function tongue(x, size, color)
    local drop = { { 0, 0 }, { 0.13, 0.07 }, { 0.13, 0.22 }, { 0.05, 0.4 }, { 0, 0.55 } }
    return shapes.lathe {
      profile = drop, smooth = true, sides = 10, pos = { x, 0.42, size < 0.8 and -0.07 or 0 }, scale = size,
      material = materials.glow(color, 1.6),
    }
  end
  return {
    shapes.rod {
      from = { 0, -0.56, 0 }, to = { 0, 0.2, 0 }, radius = { 0.04, 0.07 }, sides = 10, material = materials.WOOD,
    },
    shapes.lathe {
      profile = { { 0.07, 0.05 }, { 0.09, 0.14 }, { 0.16, 0.22 }, { 0.16, 0.26 }, { 0, 0.26 } }, material = BRASS,
    },
    hoop(0.05, 0.02, -0.5, BRASS), hoop(0.07, 0.02, 0.04, materials.TEAL),
    shapes.ball { radius = { 0.12, 0.15, 0.12 }, pos = { 0, 0.36, 0 }, material = cloth },
    tables.times(3, function(i) return {
      pos = { 0, 0.23 + i * 0.07, 0 }, rot = { 0, i * 120, 10 }, hoop(0.125 - i * 0.01, 0.04, 0, cloth),
    } end),
    burning and {
      tongue(0, 1, "#FF8A16"), tongue(0, 0.62, "#FFD83A"), flame { pos = { 0, 0.44, 0 }, size = 0.42 },
    } or false,
  }
end

-- A winged key with a star on the front of its bow and three digits on the back.
local function magic_key()
  local bit = {
    { 0, 0 }, { 0.22, 0 }, { 0.22, 0.07 }, { 0.14, 0.07 }, { 0.14, 0.13 }, { 0.22, 0.13 }, { 0.22, 0.2 }, { 0, 0.2 },
  }
  local function feather(i)
    return {
      rot = { 0, 0, 58 - i * 22 },
      shapes.ball { radius = { 0.15 - i * 0.02, 0.04, 0.025 }, pos = { 0.09, 0, 0 }, material = materials.CREAM },
    }
  end
  local key = { name = "quor_item_maho_key", rot = { 0, 0, -10.87 },
    shapes.rod { from = { 0, -0.56, 0 }, to = { 0, 0.1, 0 }, radius = 0.042, sides = 10, material = BRASS },
    hoop(0.055, 0.025, 0.04, BRASS), hoop(0.05, 0.02, -0.03, BRASS),
    shapes.extrusion { outline = bit, depth = 0.05, bevel = 0.012, pos = { 0, -0.53, 0 }, material = BRASS },
    { pos = { 0, 0.3, 0 },
      shapes.extrusion { outline = outline.rect(0.66, 0.44, 0.16), depth = 0.08, bevel = 0.025, material = BRASS },
      shapes.extrusion { outline = outline.rect(0.56, 0.34, 0.12), depth = 0.09, material = paint("#2A2466", 0.1) },
      shapes.extrusion {
        outline = outline.star(5, 0.15, 0.07), depth = 0.04, bevel = 0.012, pos = { 0, -0.01, -0.05 }, material = BRASS,
      },
      shapes.panel {
        size = { 0.47, 0.26 }, pos = { 0, 0, 0.048 }, rot = 180, material = materials.picture("items/key_back", 0.1),
      },
      place.mirror { pos = { 0.31, 0.03, 0 }, tables.times(3, feather) },
    },
  }
  return { { name = "rotateX", { name = "rotateY", key } } }
end

-- A mason's hammer, along y.
local function hammer()
  local steel = materials.metal("#A8AEBC")
  return {
    shapes.rod {
      from = { 0, -0.52, 0 }, to = { 0, 0.48, 0 }, radius = { 0.058, 0.045 }, sides = 10, material = materials.WOOD,
    },
    tables.times(6, function(i) return hoop(0.052, 0.024, -0.52 + i * 0.045, materials.RED) end),
    shapes.box { size = { 0.46, 0.22, 0.22 }, bevel = 0.03, pos = { 0, 0.34, 0 }, material = steel },
    place.row(2, 0.48, shapes.box {
      size = { 0.12, 0.28, 0.28 }, bevel = 0.045, pos = { 0, 0.34, 0 }, material = steel,
    }),
    shapes.box { size = { 0.12, 0.245, 0.245 }, bevel = 0.02, pos = { 0, 0.34, 0 }, material = BRASS },
  }
end

local function slanted(model, scale)
  return { model = model, zoom = { rot = SLANTED, scale = scale }, portrait = { rot = SLANTED } }
end

local items = {
  [12] = { model = pierced_plate, zoom = { rot = { 6, 12, 0 }, scale = 1.5 }, portrait = { rot = { 0, 15, 0 } } },
  [13] = { model = rope, zoom = { rot = { 0, 20, -12 }, scale = 1.7 }, portrait = { rot = { 0, 20, -12 } } },
  [14] = slanted(function() return torch(false) end, 1.6),
  [15] = slanted(function() return { lever_handle { pos = { 0, -0.22, 0 }, detail = 1.6 } } end, 1.5),
  [16] = { model = magic_key, zoom = { scale = 1.55 }, portrait = { rot = { 0, 10, -20 } } },
  [30] = {
    model = function() return torch(true) end, zoom = { pos = { 0, -0.2, 0 }, rot = { 0, 0, -12 }, scale = 1.3 },
    portrait = { rot = { 0, 0, -22 } },
  },
  [33] = slanted(hammer, 1.5),
}
for number = 0, LAST_CRYSTAL do
  items[number] = {
    model = crystal, zoom = { rot = { 10, 15, -18 }, scale = 1.5 }, portrait = { rot = { 0, 15, -18 } },
  }
end

return { items = items }
