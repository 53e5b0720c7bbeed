-- The pancake, in its stages. The plate has a radius of 0.46; a served pancake is about 0.4 high.
local materials = require "lib.materials"
local outline = require "lib.outline"
local palette = require "lib.palette"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local pancake = {}

local paint = materials.paint
local RADIUS, THICKNESS, PLATE_DEPTH, LAYERS = 0.32, 0.078, 0.035, 3
local CRUMB, CRUST = "#FADC96", "#C97A2E"
local SYRUP = paint("#A85016", 1.3)
local CAKE = {
  { 0, 0 }, { 0.24, 0.002 }, { 0.305, 0.02 }, { RADIUS, 0.042 }, { 0.3, 0.066 }, { 0.23, 0.082 }, { 0, 0.088 },
}
local EATEN_ARC = { -125, 125 }

-- The height of a served pancake's top.
pancake.TOP = PLATE_DEPTH + LAYERS * THICKNESS + 0.018

-- The kinds of topping, and how many of each the magician's pancake has.
pancake.KINDS = { "strawberry", "blueberry", "banana", "cream" }
pancake.COUNTS = { strawberry = 3, blueberry = 6, banana = 4, cream = 2 }
-- The stolen one has fewer, so that the opening gives nothing away.
pancake.STOLEN_COUNTS = { strawberry = 2, blueberry = 3, banana = 2, cream = 1 }

-- One piece of each kind, about 0.1 wide. They differ in outline and lightness as well as in colour.
pancake.TOPPING = {
  strawberry = {
    shapes.lathe {
      profile = { { 0, 0 }, { 0.042, 0.008 }, { 0.052, 0.045 }, { 0.032, 0.095 }, { 0, 0.118 } },
      smooth = true, sides = 10, material = paint("#E0283A", 0.9),
    },
    place.ring(7, function(i)
      local at = i % 2 == 0 and { 0, 0.045, 0.051 } or { 0, 0.082, 0.039 }
      return shapes.ball { radius = { 0.004, 0.007, 0.004 }, sides = 4, pos = at, material = paint("#FFE9A0") }
    end),
  },
  blueberry = {
    shapes.ball {
      radius = { 0.041, 0.037, 0.041 }, sides = 10, pos = { 0, 0.032, 0 }, material = paint("#3C46A0", 0.7),
    },
    shapes.torus {
      radius = 0.011, thickness = 0.005, sides = 5, steps = 3, pos = { 0, 0.067, 0 }, material = paint("#1E2258"),
    },
  },
  banana = { rot = { 8, 0, 0 },
    shapes.cylinder { radius = 0.052, height = 0.03, bevel = 0.008, sides = 12, material = paint("#FFE25A", 0.2) },
    shapes.cylinder { radius = 0.04, height = 0.033, sides = 12, material = paint("#FFF4C0", 0.2) },
    place.ring(3, shapes.ball {
      radius = { 0.005, 0.003, 0.011 }, sides = 4, pos = { 0, 0.033, 0.014 }, material = paint("#8A6030"),
    }),
  },
  cream = shapes.tube {
    path = tables.times(11, function(i) return vector.polar(i * 90, 0.0033 * (11 - i), 0.012 + i * 0.008) end),
    radius = { 0.026, 0.024, 0.018, 0.006 }, steps = 2, material = paint("#FFFFFF", 0.2),
  },
}

-- A white plate with a blue rim.
function pancake.plate(options)
  return place.prop(options or {}, {
    shapes.lathe {
      profile = {
        { 0, 0 }, { 0.24, 0 }, { 0.38, 0.03 }, { 0.46, 0.075 }, { 0.36, 0.055 }, { 0.26, PLATE_DEPTH },
        { 0, PLATE_DEPTH },
      },
      sides = 40, material = paint("#FDFAF4", 0.7),
    },
    shapes.torus {
      radius = 0.455, thickness = 0.02, sides = 40, steps = 5, pos = { 0, 0.078, 0 }, material = materials.LAPIS,
    },
  })
end

-- One cake, pale at its edge. `raw` is batter in the pan; `eaten` lacks a wedge at the back.
function pancake.cake(options)
  options = options or {}
  local browned = {
    { color = CRUMB, from = { 0, -1, 0 }, to = { 0, -0.5, 0 } },
    { color = CRUST, from = { 0, 0.05, 0 }, to = { 0, 0.078, 0 } },
    { color = CRUST, from = { 0, 0.026, 0 }, to = { 0, 0.002, 0 } },
  }
  local function cut_face(angle)
    return shapes.extrusion { outline = CAKE, depth = 0.006, rot = 90 - angle, material = paint("#FFEBB4", 0.05) }
  end
  return place.prop(options, {
    shapes.lathe {
      profile = CAKE, smooth = true, sides = 28, arc = options.eaten and EATEN_ARC or nil,
      tint = not options.raw and browned or nil,
      material = options.raw and paint("#FFEEB8", 0.6) or paint("#FFFFFF", 0.1),
    },
    options.eaten and tables.map(EATEN_ARC, cut_face) or false,
  })
end

-- A pool of syrup on the top, and runs of it down the sides.
local function syrup(eaten)
  local pool = tables.times(30, function(i)
    local radius = 0.245 + 0.02 * vector.sin(i * 60)
    return { radius * vector.cos(i * 12), radius * vector.sin(i * 12) }
  end)
  local function run(i)
    local path = {
      { 0, -0.012, -0.21 }, { 0, -0.026, -0.285 }, { 0, -0.075, -0.31 }, { 0, -0.1 - i % 3 * 0.04, -0.314 },
    }
    return not (eaten and i == 4) and shapes.tube {
      path = path, radius = { 0.022, 0.017, 0.022 }, steps = 2, material = SYRUP,
    }
  end
  local pool_outline = eaten and outline.moved(outline.scaled(pool, 0.8, 0.45), 0, -0.125) or pool
  return { pos = { 0, pancake.TOP, 0 },
    shapes.extrusion {
      outline = pool_outline, depth = 0.026, bevel = 0.01, pos = { 0, -0.012, 0 }, rot = shapes.FACE_UP,
      material = SYRUP,
    },
    place.ring(6, run),
  }
end

-- The cakes as they lie on the plate, without it: `syrup = false` leaves them bare; `eaten` as for a cake.
function pancake.stack(options)
  options = options or {}
  local function layer(i)
    local shrink = 1.025 - i * 0.025
    local pos = vector.polar(i * 140, 0.01, PLATE_DEPTH + (i - 1) * THICKNESS)
    return pancake.cake { pos = pos, scale = { shrink, 1, shrink }, eaten = options.eaten }
  end
  return place.prop(options, { tables.times(LAYERS, layer), options.syrup ~= false and syrup(options.eaten) })
end

-- The pieces in the order of laying: one of each kind in turn, for as long as they last.
local function pieces(counts)
  local list = {}
  for round = 1, 9 do
    for _, kind in ipairs(pancake.KINDS) do
      if round <= (counts[kind] or 0) then list[#list + 1] = kind end
    end
  end
  return list
end

-- What lies on the stack, each piece clear of the next: `counts` by kind (fifteen at most), or those of COUNTS.
function pancake.toppings(options)
  options = options or {}
  local kinds = pieces(options.counts or pancake.COUNTS)
  local inner = #kinds // 3
  local outer = #kinds - inner
  return place.prop(options, tables.map(kinds, function(kind, i)
    local pos = i <= inner and vector.polar(360 * i / inner, 0.098, pancake.TOP)
      or vector.polar(360 * i / outer + 18, 0.218, pancake.TOP - 0.006)
    return place.at(pos, pancake.TOPPING[kind], i * 50)
  end))
end

-- The whole dish. Takes `counts`, and `plate = false`.
function pancake.served(options)
  options = options or {}
  return place.prop(options, {
    options.plate ~= false and pancake.plate(), pancake.stack(), pancake.toppings { counts = options.counts },
  })
end

-- A mouthful, centred on the origin.
function pancake.morsel(options)
  local wedge = tables.join({ { 0, -0.09 } }, outline.moved(outline.arc(0.19, 60, 120, 3), 0, -0.09))
  local function slab(y, depth, material)
    return shapes.extrusion {
      outline = wedge, depth = depth, bevel = depth / 4, pos = { 0, y, 0 }, rot = shapes.FACE_UP, material = material,
    }
  end
  return place.prop(options or {}, {
    slab(-0.032, 0.055, paint(CRUMB, 0.1)), slab(0, 0.014, paint(CRUST, 0.1)),
    slab(0.032, 0.055, paint(CRUMB, 0.1)), slab(0.064, 0.02, SYRUP),
  })
end

-- A fork along +y, held at the origin, its tines ending at 0.4.
function pancake.fork(options)
  local steel = materials.metal(palette.silver)
  return place.prop(options or {}, {
    shapes.rod { from = { 0, -0.12, 0 }, to = { 0, 0.24, 0 }, radius = { 0.024, 0.014 }, material = steel },
    shapes.box { size = { 0.11, 0.05, 0.018 }, bevel = 0.008, pos = { 0, 0.255, 0 }, material = steel },
    place.row(3, 0.043, shapes.rod {
      from = { 0, 0.26, 0 }, to = { 0, 0.4, 0 }, radius = { 0.012, 0.006 }, sides = 4, material = steel,
    }),
  })
end

return pancake
