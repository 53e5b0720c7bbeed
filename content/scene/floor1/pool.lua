-- The pool at the north wall, whose water parts over a shaft with a ladder, and the lever that parts it.
local C = require "lib.component"
local air = require "models.effects.air"
local emblems = require "models.props.emblems"
local furniture = require "models.props.furniture"
local hall = require "scene.floor1.hall"
local items = require "models.items"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local storey, shaft = hall.storey, hall.SHAFT
local scheme, block, BRASS = storey.scheme, shapes.block, materials.BRASS
local FIXED, TRIM, BLUE = C.Renderer { fixed = true }, materials.stone(scheme.trim), materials.paint(scheme.main)
local LEVER_HANDLE = 15
-- The basin's inside, and the decks under which the water slides away.
local HALF_WIDTH, LENGTH, WATER_LEVEL, DECK_TOP, DECK_WIDTH = 1.6, 3.4, 0.55, 0.8, 1.15
local SHAFT_DEPTH, SPOUT_X, SPOUT_Y = 1.9, 1.25, 2.7
local LEVER_X, LEVER_Y = -10.25, 2.1

local pool = {
  MIDDLE = { 0, WATER_LEVEL, shaft.z }, LEVER = { LEVER_X, LEVER_Y + 0.45, 0 },
  OPENING = { { 0, WATER_LEVEL, shaft.z }, { 2, 0.5, LENGTH } },
  QUADRANT = { { LEVER_X, LEVER_Y + 0.55, 0 }, { 0.3, 1.6, 1.4 } },
}

local function stone(size, pos, material)
  return block { size = size, bevel = 0.05, cell = 0.35, worn = 1.1, material = material or TRIM, pos = pos }
end

local function waves(width, height, pos)
  return shapes.panel {
    size = { width, height }, cell = 0.4, repeats = { math.floor(width / height / 2 + 0.5), 1 },
    material = materials.picture "ornament/floor1/frieze", pos = pos,
  }
end

local function basin()
  local deck_x, front, bed = HALF_WIDTH + DECK_WIDTH / 2, -LENGTH / 2, materials.stone "#C4CCC4"
  local aside, ahead = HALF_WIDTH - shaft.width / 2, (LENGTH - shaft.depth) / 2
  return {
    place.mirror {
      stone({ DECK_WIDTH, DECK_TOP - 0.1, LENGTH + 0.6 }, { deck_x, 0, 0 }),
      stone({ DECK_WIDTH + 0.14, 0.14, LENGTH + 0.74 }, { deck_x, DECK_TOP - 0.14, 0 }),
      waves(DECK_WIDTH - 0.16, 0.46, { deck_x, 0.35, front - 0.31 }),
      block { size = { aside, 0.06, LENGTH }, cell = 0.4, material = bed, pos = { HALF_WIDTH - aside / 2, 0, 0 } },
    },
    place.mirror({
      stone({ 2 * HALF_WIDTH + 0.1, WATER_LEVEL + 0.08, 0.24 }, { 0, 0, front - 0.1 }),
      block { size = { shaft.width, 0.06, ahead }, cell = 0.4, material = bed, pos = { 0, 0, front + ahead / 2 } },
    }, "z"),
    waves(2 * HALF_WIDTH - 0.1, 0.42, { 0, 0.31, front - 0.23 }),
  }
end

local function well()
  local dark = materials.stone "#56628A"
  return {
    pos = { 0, -SHAFT_DEPTH, 0 },
    place.mirror(stone({ 0.2, SHAFT_DEPTH, shaft.depth }, { shaft.width / 2 + 0.08, 0, 0 }, dark)),
    place.mirror(stone({ shaft.width, SHAFT_DEPTH, 0.2 }, { 0, 0, shaft.depth / 2 + 0.08 }, dark), "z"),
    block { size = { shaft.width, 0.04, shaft.depth }, material = materials.matte "#0C0A14" },
  }
end

-- It has no name: as an object of its own it would belong to the basement, and not be drawn from this floor.
local function ladder()
  local z, top = shaft.depth / 2 - 0.16, WATER_LEVEL - 0.1
  local rail = {
    { 0.4, -SHAFT_DEPTH, z }, { 0.4, -0.6, z }, { 0.4, top - 0.2, z }, { 0.4, top, z + 0.25 }, { 0.4, 0, z + 0.55 },
  }
  return {
    place.mirror(shapes.tube { path = rail, radius = 0.055, material = BRASS }),
    tables.times(7, function(rung)
      local y = top + 0.08 - rung * 0.3
      return shapes.rod { from = { -0.4, y, z }, to = { 0.4, y, z }, radius = 0.04, material = BRASS }
    end),
  }
end

-- A brass pipe in a rosette, and the stream that it pours into the side of the pool.
local function spout()
  local stream = { { 0, 0, -0.4 }, { 0, -0.25, -0.78 }, { 0, -1.1, -1.08 }, { 0, WATER_LEVEL - SPOUT_Y, -1.2 } }
  return {
    pos = { SPOUT_X, SPOUT_Y, 0 },
    shapes.extrusion {
      outline = outline.star(12, 0.4, 0.29), depth = 0.2, bevel = 0.03, material = BLUE, pos = { 0, 0, -0.1 },
    },
    shapes.cylinder {
      radius = 0.2, top = 0.13, height = 0.45, bevel = 0.03, material = BRASS, rot = shapes.AXIS_FRONT,
    },
    shapes.tube { path = stream, radius = { 0.08, 0.07, 0.1 }, material = materials.paint("#8CD4F8", 1) },
  }
end

local fountain = storey.on_wall("N", 0, 0, 0, {
  stone({ 4, 3.3, 0.2 }, { 0, 0, -0.05 }), stone({ 4.3, 0.2, 0.5 }, { 0, 3.25, -0.1 }),
  waves(3.7, 0.9, { 0, 1.55, -0.16 }),
  place.at({ 0, 0, -0.15 }, place.mirror(spout())), emblems.scarab { pos = { 0, SPOUT_Y, -0.16 }, scale = 0.8 },
  furniture.frame {
    picture = "painting/floor1/garden", size = { 3.7, 2.96 }, material = materials.LAPIS, pos = { 0, 5.35, 0 },
  },
  emblems.winged_sun { scheme = scheme, pos = { 0, 7.5, 0 } },
})

-- The gimmick parts the halves to fixed coordinates; their parent's scale makes those clear the shaft.
local WATER_SCALE = 1.25

local function water(name, side)
  local size = { HALF_WIDTH / WATER_SCALE, WATER_LEVEL - 0.06, LENGTH }
  return {
    name = name, pos = { side * size[1] / 2, 0, 0 },
    block { size = size, faces = "left right", material = materials.glass "#3C9CDCE0", pos = { 0, 0.06, 0 } },
    shapes.panel {
      size = { size[1], LENGTH }, cell = 0.4, pos = { 0, WATER_LEVEL, 0 }, rot = shapes.FACE_UP,
      material = tables.merge(materials.glass "#FFFFFFE8", { picture = "floor1/water" }),
    },
  }
end

local function pipe(path) return shapes.tube { path = path, radius = 0.12, sides = 10, material = materials.COPPER } end

-- A pump with a quadrant on its face. It bears the pool's waves, and its pipes lead there.
local function pump()
  local function tooth(index)
    return { rot = { 0, 0, (index - 4) * 13 }, emblems.rivet { pos = { 0, 0.78, -0.05 }, scale = 1.6 } }
  end
  local function collar(y)
    return shapes.torus { radius = 0.13, thickness = 0.045, material = BRASS, pos = { 0.5, y, 0.4 } }
  end
  return {
    stone({ 1.9, 0.3, 1 }, { 0, 0, 0.35 }), stone({ 1.6, 3.5, 0.7 }, { 0, 0, 0.4 }),
    stone({ 1.9, 0.2, 1 }, { 0, 3.45, 0.35 }),
    waves(1.4, 0.7, { 0, 1.05, 0.04 }), waves(1.6, 0.3, { 0, 3.28, 0.04 }),
    place.mirror(shapes.rod { from = { 0.76, 0.3, 0.05 }, to = { 0.76, 3.45, 0.05 }, radius = 0.05, material = BLUE }),
    place.mirror {
      pipe { { 0.5, 3.6, 0.4 }, { 0.5, 5, 0.4 }, { 0.65, 5.5, 0.3 }, { 1.3, 5.6, 0.1 } }, collar(3.8), collar(4.9),
    },
    {
      pos = { 0, LEVER_Y, 0 },
      shapes.extrusion { outline = outline.band(0.1, 0.92, 42, 138, 10), depth = 0.08, bevel = 0.02, material = BLUE },
      tables.times(7, tooth),
      shapes.extrusion {
        outline = outline.band(0.88, 0.97, 40, 140, 10), depth = 0.12, bevel = 0.02, material = BRASS,
      },
      shapes.cylinder {
        radius = 0.27, height = 0.12, bevel = 0.03, material = materials.BRONZE, pos = { 0, 0, 0.04 },
        rot = shapes.AXIS_FRONT,
      },
    },
  }
end

-- The gimmick tips the lever about its own x axis, which therefore points out of the pump.
local lever = {
  name = "LeverAxle", pos = { 0, LEVER_Y, -0.2 }, rot = { 0, 90, 0 },
  {
    name = "Lever", rot = { -20, 0, 0 },
    shapes.ball { radius = 0.18, material = BRASS },
    shapes.lathe {
      profile = { { 0.11, 0 }, { 0.11, 0.3 }, { 0.14, 0.32 }, { 0.14, 0.38 }, { 0.07, 0.38 } }, material = BRASS,
    },
    shapes.disc { radius = 0.08, material = materials.SOOT, pos = { 0, 0.381, 0 }, rot = shapes.FACE_UP },
    { name = "Handle", pos = { 0, 0.64, 0 }, rot = { 0, -90, 0 }, items.model(LEVER_HANDLE) },
  },
}

pool.objects = {
  { name = "Pool", FIXED, fountain, storey.at(0, shaft.z, { basin(), well(), ladder() }) },
  place.row(2, 2 * SPOUT_X, air.splash { pos = { 0, WATER_LEVEL, 8.65 }, scale = 0.4 }),
  storey.at(LEVER_X, 0, { name = "Pump", FIXED, pump() }, 270),
}

pool.parts = {
  { name = "Water", pos = { 0, 0, shaft.z }, scale = { WATER_SCALE, 1, 1 }, water("Left", -1), water("Right", 1) },
  storey.at(LEVER_X, 0, lever, 270),
}

return pool
