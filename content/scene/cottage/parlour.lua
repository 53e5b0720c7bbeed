-- The magician's table and chair, and all the furnishings that play no part in a puzzle.
local C = require "lib.component"
local air = require "models.effects.air"
local broom = require "models.props.broom"
local clutter = require "models.cottage.clutter"
local furniture = require "models.props.furniture"
local joinery = require "models.cottage.joinery"
local magic_rod = require "models.props.magic_rod"
local materials = require "lib.materials"
local outline = require "lib.outline"
local pancake = require "models.props.pancake"
local place = require "lib.place"
local plan = require "scene.cottage.plan"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local walls, on_floor, shelf = plan.walls, plan.on_floor, joinery.shelf
local OAK, PINE, BRASS, VELVET = joinery.OAK, joinery.PINE, materials.BRASS, materials.cloth("#A8443C")
local TABLE_TOP, SEAT_TOP, SEAT_YAW, DISH_SIZE = 0.93, 0.46, 15.4, 0.65

local parlour = { DISH = { -21.79, 26.105, 16.961 }, SEAT = { -21.662, plan.FLOOR, 18.301 } }

local function rug(radius)
  return shapes.disc {
    radius = radius, sides = 36, cell = 0.25, material = materials.shadowless(materials.picture("cottage/rug")),
    pos = { 0, 0.012, 0 },
    rot = shapes.FACE_UP,
  }
end

local dining_table = {
  shapes.lathe {
    profile = { { 0, 0.84 }, { 0.78, 0.84 }, { 0.82, 0.885 }, { 0.79, TABLE_TOP }, { 0.67, TABLE_TOP } }, sides = 32,
    material = PINE,
  },
  shapes.disc {
    radius = 0.68, sides = 32, cell = 0.1, material = materials.shadowless(materials.cloth("#5C9488")),
    pos = { 0, TABLE_TOP + 0.002, 0 }, rot = shapes.FACE_UP,
  },
  joinery.spindle(0.85, 0.15, OAK),
  place.ring(3, shapes.tube {
    path = { { 0, 0.32, 0.08 }, { 0, 0.22, 0.34 }, { 0, 0.05, 0.52 } }, radius = 0.06, material = OAK,
  }),
  clutter.candle { pos = { -0.46, TABLE_TOP, 0.02 } },
  clutter.kettle { pos = { 0.47, TABLE_TOP, 0.06 }, rot = 70, scale = 0.48 },
}

-- The thief has left crumbs on the plate.
local empty_plate = pancake.plate {
  pos = parlour.DISH, scale = DISH_SIZE,
  tables.times(7, function(i)
    return shapes.ball {
      radius = 0.02, sides = 5, pos = vector.polar(i * 137, i * 0.032, 0.045), material = materials.matte("#D09040"),
    }
  end),
}

local chair = {
  place.corners(0.36, 0.28, joinery.spindle(SEAT_TOP - 0.14, 0.06, OAK)),
  shapes.block { size = { 0.92, 0.07, 0.8 }, bevel = 0.025, material = OAK, pos = { 0, SEAT_TOP - 0.16, 0.05 } },
  shapes.block { size = { 0.84, 0.11, 0.72 }, bevel = 0.05, material = VELVET, pos = { 0, SEAT_TOP - 0.11, 0.03 } },
  { pos = { 0, SEAT_TOP - 0.12, 0.5 }, rot = { 8, 0, 0 },
    joinery.arch { width = 0.8, height = 0.95, border = 0.09, depth = 0.1 },
    shapes.extrusion { outline = outline.arch(0.82, 0.96), depth = 0.08, bevel = 0.03, material = VELVET },
  },
}

local curtain = { pos = { 1.95, 0, -0.22 },
  shapes.surface {
    cells = { 16, 8 }, two_sided = true, material = materials.shadowless(VELVET), steps = 1,
    point = function(u, v)
      local width = 0.3 + math.abs(v - 0.3) ^ 0.7 * 0.75
      return { 0.42 - (1 - u) * width, 0.1 + v * 4.75, 0.06 * vector.sin(u * 1440) }
    end,
  },
  shapes.torus { radius = 0.17, thickness = 0.035, material = BRASS, pos = { 0.26, 1.55, 0 }, scale = { 1.2, 1, 0.7 } },
}

local telescope = {
  place.ring(3, shapes.rod { from = { 0, 0, 0.45 }, to = { 0, 1.25, 0.04 }, radius = 0.035, material = OAK }),
  { pos = { 0, 1.35, 0 }, rot = { 62, 0, 0 },
    shapes.cylinder { radius = 0.09, top = 0.13, height = 0.9, material = materials.LAPIS, pos = { 0, -0.25, 0 } },
    shapes.cylinder { radius = 0.15, height = 0.14, bevel = 0.02, material = BRASS, pos = { 0, 0.6, 0 } },
    shapes.cylinder { radius = 0.04, top = 0.08, height = 0.4, material = BRASS, pos = { 0, -0.62, 0 } },
  },
}

local bookcase = joinery.case {
  size = { 1.7, 3.2, 0.5 }, material = OAK, lining = joinery.SAGE,
  tables.times(5, function(row)
    local side = row % 2 * 2 - 1
    return { pos = { 0, row * 0.6 - 0.5, -0.03 },
      shapes.box { size = { 1.6, 0.06, 0.42 }, cell = 0.3, material = PINE, pos = { 0, -0.03, 0 } },
      clutter.books { count = 9, seed = row, pos = { side * 0.3, 0, 0 } },
      clutter.potions { count = 2, seed = row * 2, pos = { -side * 0.47, 0, 0 } },
    }
  end),
}

local curios = shelf {
  width = 1.6, clutter.books { count = 5, pos = { -0.48, 0, 0 } }, clutter.candle { pos = { 0, 0, 0 }, height = 0.18 },
  shapes.cylinder { radius = 0.14, top = 0.09, height = 0.08, material = BRASS, pos = { 0.42, 0, 0 } },
  shapes.ball { radius = 0.17, material = materials.gem("#A078E8"), pos = { 0.42, 0.22, 0 } },
}

-- Gilt stars on threads from the ceiling.
local stars = place.row(4, 0.4, function(index)
  local drop, gilt = index * 3 % 4 * 0.22 - 0.3, materials.shadowless(BRASS)
  return {
    shapes.rod { from = { 0, -drop, 0 }, to = { 0, 1.5, 0 }, radius = 0.006, sides = 3, material = gilt },
    shapes.extrusion {
      outline = outline.star(5, 0.13, 0.06), depth = 0.04, bevel = 0.012, material = gilt, pos = { 0, -drop, 0 },
      rot = index * 17 - 40,
    },
  }
end)

local cauldron = {
  shapes.lathe {
    profile = { { 0, 0.12 }, { 0.36, 0.18 }, { 0.48, 0.45 }, { 0.38, 0.7 }, { 0.44, 0.77 }, { 0.34, 0.74 } },
    smooth = true,
    material = materials.COPPER,
  },
  shapes.disc { radius = 0.37, material = materials.glow("#7CD870", 1.1), pos = { 0, 0.745, 0 }, rot = shapes.FACE_UP },
  place.ring(3, shapes.rod {
    from = { 0, 0.02, 0.36 }, to = { 0, 0.25, 0.28 }, radius = 0.05, material = materials.IRON,
  }),
  air.sparkles { pos = { 0, 0.85, 0 }, area = { 0.5, 0.2, 0.5 }, color = "#B8FFA0", scale = 0.5 },
}

local function bed_end(x, height)
  return shapes.extrusion {
    outline = outline.arch(1.2, height), depth = 0.1, bevel = 0.03, material = OAK, pos = { x, 0, 0 }, rot = 90,
  }
end

local bed = {
  bed_end(1.2, 1.35), bed_end(-1.2, 0.95),
  shapes.block { size = { 2.3, 0.42, 1.1 }, bevel = 0.1, cell = 0.3, material = materials.CREAM, pos = { 0, 0.18, 0 } },
  shapes.ball { radius = { 0.26, 0.12, 0.42 }, material = materials.cloth("#FFF8EE"), pos = { 0.85, 0.68, 0 } },
  shapes.surface {
    cells = { 4, 10 }, material = materials.picture("cottage/quilt"),
    point = function(u, v)
      return { u * 1.7 - 1.15, 0.2 + 0.47 * vector.sin(v * 179) ^ 0.25, -0.62 * vector.cos(v * 180) }
    end,
  },
}

local function lantern(x, z, height, strength)
  return clutter.lantern {
    name = "Lantern", pos = { x, plan.FLOOR + height, z }, drop = plan.HEIGHT - height,
    C.Light { color = "#FFC078", strength = strength, reach = 1.3, flicker = 0.3, offset = { 0, -0.45, 0 } },
  }
end

parlour.lanterns = {
  walls.window.at(0, 2.2, 1.1, { name = "WindowGlow", C.Light { color = "#FFC888", strength = 6, reach = 1.6 } }),
  lantern(-23.3, 20.2, 3.9, 4.5), lantern(-18.5, 19.3, 3.9, 3), lantern(-27.2, 17.9, 3.7, 3.5),
  lantern(-22.6, 15.4, 4.3, 3.5),
}

parlour.middle = {
  on_floor(-21.7, 17.5, rug(2.1)), on_floor(-21.85, 17.08, dining_table), empty_plate,
  place.at(parlour.SEAT, chair, SEAT_YAW),
}

parlour.north = {
  walls.window.at(0, 0, 0, {
    place.mirror(curtain),
    shapes.rod { from = { -2.5, 4.88, -0.24 }, to = { 2.5, 4.88, -0.24 }, radius = 0.04, material = BRASS },
  }),
  on_floor(-26.3, 18.7, rug(1.05)), on_floor(-19.7, 22.1, telescope, -25),
  walls.bed.at(1.3, 0, 0.75, bed), walls.bed.at(-1.2, 0, 0.9, cauldron),
  walls.bed.at(1.9, 2.3, 0.02, furniture.frame { picture = "cottage/still_life", size = { 1, 0.81 }, material = OAK }),
  walls.bed.at(-0.2, 2.2, 0, shelf {
    width = 2.2, clutter.potions { count = 3, pos = { -0.6, 0, 0 } }, clutter.books { count = 6, pos = { 0.3, 0, 0 } },
    clutter.candle { pos = { 0.9, 0, 0 } },
  }),
  walls.bed.at(-1.2, 3.7, 0.2, clutter.herbs { count = 5 }),
}

parlour.east = {
  walls.study.at(-0.75, 0, 0.38, bookcase), walls.study.at(1.15, 2.35, 0, curios),
  walls.study.at(1.1, 3.7, 0.7, stars), walls.safe.at(0.4, 4.1, 0.9, stars),
  walls.study.at(0.1, 0, 1.5, clutter.stool { height = 0.55, clutter.pile { count = 2, pos = { 0, 0.55, 0 } } }),
  walls.rack.at(0.6, 0, 0.6, clutter.barrel { clutter.potions { count = 2, seed = 3, pos = { 0, 0.9, 0 } } }),
  walls.rack.at(0.5, 0, 1.4, clutter.sack {}),
  walls.rack.at(1.1, 2.3, 0, shelf { width = 1.7, clutter.jars { count = 4 } }),
  walls.rack.at(1.1, 3.7, 0.2, clutter.herbs { count = 4 }),
}

parlour.south = {
  walls.safe.at(-1.7, 2.7, 0, shelf {
    width = 1.2, clutter.books { count = 6, seed = 9, pos = { -0.2, 0, 0 } }, clutter.candle { pos = { 0.35, 0, 0 } },
  }),
  walls.safe.at(2.25, 3.7, 0.2, clutter.herbs { count = 4 }),
  walls.safe.at(-0.4, 0, 0.5, { clutter.pile { count = 6 }, clutter.toadstool { pos = { 0, 0.6, 0 } } }),
  walls.safe.at(-1.45, 1.22, 0.35, broom { rot = { -80, 0, 0 } }),
}

-- While he sits, his rod lies on a stool beside him.
parlour.rod_table = on_floor(-22.85, 18.55, clutter.stool {
  name = "RodTable", height = 0.6, radius = 0.36, magic_rod { pos = { 0, 0.635, 0.12 }, rot = { -90, 10, 0 } },
})

parlour.pancake = pancake.served {
  name = "HotcakeTable", pos = parlour.DISH, scale = DISH_SIZE, plate = false, detail = 1.3,
}

return parlour
