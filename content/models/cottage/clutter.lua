-- The small things that a magician leaves on every shelf.
local flame = require "models.effects.flame"
local joinery = require "models.cottage.joinery"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local clutter = {}

local paint, BRASS, COPPER, IRON = materials.paint, materials.BRASS, materials.COPPER, materials.IRON
local LEATHERS = { "#8E3A32", "#33548E", "#3F7A58", "#C08A3A", "#5B4A9A", "#6E452C" }
local BREWS = { "#4FC0A8", "#D8588A", "#6C8CE8", "#F0A83A", "#8CC84A" }
local CORK = materials.matte("#C69A68")
local FLASKS = {
  { { 0, 0 }, { 0.08, 0 }, { 0.13, 0.08 }, { 0.12, 0.18 }, { 0.04, 0.26 }, { 0.04, 0.35 } },
  { { 0, 0 }, { 0.12, 0 }, { 0.12, 0.03 }, { 0.035, 0.27 }, { 0.04, 0.34 } },
  { { 0, 0 }, { 0.075, 0 }, { 0.08, 0.28 }, { 0.035, 0.35 }, { 0.04, 0.45 } },
}

local function book(roll, thickness, height)
  local function band(y)
    return shapes.panel { size = { thickness * 0.8, 0.02 }, material = paint("#F0C460"), pos = { 0, y, -0.142 } }
  end
  return {
    shapes.block {
      size = { thickness, height, 0.28 }, bevel = 0.012,
      material = materials.vary(paint(random.pick(roll, LEATHERS), 0.15), roll, 0.2),
    },
    band(height * 0.2), band(height * 0.8),
  }
end

-- A row of books: `count`, `seed`.
function clutter.books(options)
  local roll = random.new(options.seed or options.count)
  return place.prop(options, place.row(options.count, 0.1, function() return book(roll, 0.095, roll(0.32, 0.46)) end))
end

-- `count` books lying one on another, each 0.1 thick.
function clutter.pile(options)
  local roll = random.new(options.count)
  return place.prop(options, tables.times(options.count, function(index)
    local cover = paint(random.pick(roll, LEATHERS), 0.15)
    return { pos = { 0, index * 0.1 - 0.05, 0 }, rot = { 0, roll(-22, 22), 0 },
      shapes.box { size = { 0.44, 0.07, 0.32 }, material = materials.CREAM },
      place.mirror(shapes.box { size = { 0.47, 0.018, 0.35 }, material = cover, pos = { 0, 0.04, 0 } }, "y"),
      shapes.box { size = { 0.47, 0.098, 0.03 }, bevel = 0.012, material = cover, pos = { 0, 0, -0.165 } },
    }
  end))
end

-- A row of corked potions: `count`, `seed`.
function clutter.potions(options)
  return place.prop(options, place.row(options.count, 0.27, function(index)
    local number = index + (options.seed or 0)
    local profile = tables.cycle(FLASKS, number)
    return {
      shapes.lathe { profile = profile, sides = 10, material = materials.gem(tables.cycle(BREWS, number)) },
      shapes.cylinder {
        radius = 0.034, height = 0.06, sides = 6, material = CORK, pos = { 0, profile[#profile][2], 0 },
      },
    }
  end))
end

-- A row of glazed storage jars: `count`, `color`.
function clutter.jars(options)
  local body = { { 0, 0 }, { 0.1, 0 }, { 0.14, 0.08 }, { 0.14, 0.24 }, { 0.1, 0.3 } }
  local lid = { { 0.12, 0.29 }, { 0.11, 0.33 }, { 0.02, 0.35 }, { 0.035, 0.39 }, { 0, 0.41 } }
  local glaze = paint(options.color or "#33548E", 0.6)
  return place.prop(options, place.row(options.count, 0.32, function(index)
    return { scale = 1.1 - index * 0.1,
      shapes.lathe { profile = body, sides = 12, material = paint("#F8ECD2", 0.6) },
      shapes.lathe { profile = { { 0.143, 0.12 }, { 0.143, 0.2 } }, sides = 12, material = glaze },
      shapes.lathe { profile = lid, sides = 12, material = glaze },
    }
  end))
end

-- A burning candle in a brass dish: `height`.
function clutter.candle(options)
  local height, wax = options.height or 0.26, materials.glow("#F6DCA8", 0.9)
  return place.prop(options, {
    shapes.lathe {
      profile = { { 0, 0 }, { 0.08, 0 }, { 0.12, 0.04 }, { 0.05, 0.025 }, { 0.055, 0.08 } }, sides = 10,
      material = BRASS,
    },
    shapes.cylinder { radius = 0.04, height = height, bevel = 0.012, sides = 8, material = wax },
    shapes.ball { radius = { 0.014, 0.05, 0.014 }, sides = 5, material = wax, pos = { 0.028, height - 0.05, -0.028 } },
    flame { size = 0.13, pos = { 0, height, 0 } },
  })
end

-- A six-sided copper lantern, centred on its light, on a chain that reaches `drop` upwards.
function clutter.lantern(options)
  local metal = materials.shadowless(COPPER)
  local function cap(profile) return shapes.lathe { profile = profile, sides = 6, material = metal } end
  return place.prop(options, {
    shapes.lathe {
      profile = { { 0.12, -0.18 }, { 0.17, 0.16 } }, sides = 6, material = materials.glow("#FFC868", 2.2),
    },
    cap { { 0.23, 0.14 }, { 0.08, 0.3 }, { 0.05, 0.38 }, { 0, 0.4 } }, cap { { 0, 0.14 }, { 0.23, 0.14 } },
    cap { { 0, -0.3 }, { 0.05, -0.23 }, { 0.15, -0.2 }, { 0.13, -0.16 } },
    place.ring(6, shapes.rod {
      from = { 0, -0.18, 0.125 }, to = { 0, 0.16, 0.175 }, radius = 0.014, sides = 4, material = metal,
    }),
    shapes.rod { from = { 0, 0.38, 0 }, to = { 0, options.drop, 0 }, radius = 0.014, sides = 4, material = metal },
  })
end

-- A copper pan, open upwards, its handle to the right: `radius`, `depth`, `material`.
function clutter.pan(options)
  local radius, depth = options.radius, options.depth or 0.07
  return place.prop(options, {
    shapes.lathe {
      profile = {
        { 0, 0 }, { radius * 0.86, 0 }, { radius, depth }, { radius - 0.012, depth }, { radius * 0.84, 0.015 },
        { 0, 0.015 },
      },
      sides = 20, material = options.material or COPPER,
    },
    shapes.rod {
      from = { radius, depth - 0.015, 0 }, to = { radius + 0.3, depth + 0.02, 0 }, radius = { 0.016, 0.026 },
      material = joinery.OAK,
    },
  })
end

-- A copper kettle, 0.45 high.
function clutter.kettle(options)
  return place.prop(options, {
    shapes.lathe {
      profile = { { 0, 0 }, { 0.17, 0.01 }, { 0.19, 0.11 }, { 0.12, 0.23 }, { 0, 0.26 } }, smooth = true, sides = 14,
      material = COPPER,
    },
    shapes.ball { radius = 0.03, sides = 6, material = BRASS, pos = { 0, 0.28, 0 } },
    shapes.tube {
      path = { { 0.16, 0.08 }, { 0.25, 0.14 }, { 0.3, 0.25 } }, radius = { 0.04, 0.02 }, material = COPPER,
    },
    shapes.tube { path = outline.moved(outline.arc(0.15, -20, 200, 5), 0, 0.27), radius = 0.014, material = IRON },
  })
end

-- `count` bunches of herbs that hang from a string at the origin.
function clutter.herbs(options)
  local greens = { "#6C9A4C", "#9A7CC0", "#C8A048", "#4E8058" }
  return place.prop(options, place.row(options.count, 0.36, function(bunch)
    local leaves = materials.shadowless(materials.matte(tables.cycle(greens, bunch)))
    local drop = 0.12 + bunch % 2 * 0.12
    return {
      shapes.rod { from = { 0, 0, 0 }, to = { 0, -drop - 0.06, 0 }, radius = 0.012, sides = 4, material = CORK },
      place.ring(7, function(index)
        return shapes.leaf {
          length = 0.36 + index % 3 * 0.07, width = 0.11, bend = 0.04, two_sided = true, material = leaves,
          pos = { 0, -drop, 0 }, rot = { -163, 0, 0 },
        }
      end),
    }
  end))
end

-- A hooped barrel, 0.95 high.
function clutter.barrel(options)
  local function hoop(y, radius)
    return shapes.torus {
      radius = radius, thickness = 0.025, sides = 14, steps = 4, material = IRON, pos = { 0, y, 0 },
    }
  end
  return place.prop(options, {
    shapes.lathe {
      profile = {
        { 0.32, 0 }, { 0.39, 0.25 }, { 0.41, 0.48 }, { 0.39, 0.7 }, { 0.32, 0.95 }, { 0.28, 0.9 }, { 0, 0.9 },
      },
      sides = 14, material = joinery.PINE,
    },
    hoop(0.08, 0.34), hoop(0.3, 0.39), hoop(0.65, 0.39), hoop(0.87, 0.34),
  })
end

-- A tied sack, 0.75 high.
function clutter.sack(options)
  return place.prop(options, {
    shapes.lathe {
      profile = { { 0, 0 }, { 0.28, 0.03 }, { 0.33, 0.25 }, { 0.22, 0.5 }, { 0.08, 0.6 }, { 0.16, 0.74 }, { 0, 0.68 } },
      smooth = true, steps = 2, sides = 12, material = materials.cloth("#D8BC8C"),
    },
    shapes.torus {
      radius = 0.09, thickness = 0.022, sides = 8, steps = 4, material = materials.RED, pos = { 0, 0.6, 0 },
    },
  })
end

-- A spotted toadstool, 0.3 high.
function clutter.toadstool(options)
  return place.prop(options, {
    shapes.cylinder { radius = 0.06, top = 0.04, height = 0.2, sides = 6, material = materials.CREAM },
    shapes.lathe {
      profile = { { 0, 0.18 }, { 0.17, 0.17 }, { 0.13, 0.26 }, { 0, 0.31 } }, sides = 9, material = paint("#D2402C"),
    },
    place.ring(4, shapes.ball { radius = 0.028, sides = 4, material = materials.CREAM, pos = { 0, 0.262, 0.1 } }),
  })
end

-- A three-legged stool: `height`, `radius`.
function clutter.stool(options)
  local height, radius = options.height, options.radius or 0.32
  return place.prop(options, {
    shapes.cylinder {
      radius = radius, height = 0.08, bevel = 0.03, material = joinery.PINE, pos = { 0, height - 0.08, 0 },
    },
    place.ring(3, shapes.rod {
      from = { 0, 0.02, radius }, to = { 0, height - 0.08, radius * 0.55 }, radius = 0.04, material = joinery.OAK,
    }),
  })
end

return clutter
