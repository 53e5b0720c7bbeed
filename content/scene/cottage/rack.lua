-- The rack that keeps the eggs and the milk behind its planet lock, and the star chart that belongs to it.
local C = require "lib.component"
local answers = require "scene.cottage.answers"
local clutter = require "models.cottage.clutter"
local furniture = require "models.props.furniture"
local items = require "models.items"
local joinery = require "models.cottage.joinery"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local plan = require "scene.cottage.plan"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local wall, BRASS, PINE, PLUM = plan.walls.rack, materials.BRASS, joinery.PINE, joinery.PLUM
local ALONG, OUT, WIDTH, DEPTH = -1, 0.5, 1.9, 0.8
local LOCK_HEIGHT, SHELF, LARDER = 1.45, 1.85, 1.05
local EGGS, MILK = 17, 18

local rack = {
  LOCK = wall.point(ALONG, LOCK_HEIGHT, OUT + DEPTH / 2), LARDER = wall.point(ALONG, SHELF + 0.45, OUT + DEPTH / 2),
  CHART = plan.walls.study.point(1.15, 1.2, 0.9), CHART_TILT = 62,
}

local function sun(radius, pos)
  return { pos = pos,
    shapes.disc { radius = radius, material = materials.picture("cottage/sun", 0.3) },
    shapes.torus { radius = radius, thickness = radius / 9, material = BRASS, rot = shapes.AXIS_FRONT },
  }
end

local function knob(pos) return shapes.ball { radius = 0.04, sides = 8, material = BRASS, pos = pos } end

-- Brass knuckles on the hinge line, so that a door swung wide still reads as hung on the rack.
local function hinges(height)
  return {
    shapes.cylinder { radius = 0.04, height = 0.16, material = BRASS, pos = { 0, height / 2 - 0.22, 0 } },
    shapes.cylinder { radius = 0.04, height = 0.16, material = BRASS, pos = { 0, -height / 2 + 0.06, 0 } },
  }
end

local body = {
  place.corners(WIDTH / 2 - 0.1, DEPTH / 2 - 0.1, shapes.ball {
    radius = 0.1, sides = 8, material = joinery.OAK, pos = { 0, 0.08, 0 },
  }),
  shapes.block {
    size = { WIDTH, SHELF - 0.14, DEPTH }, bevel = 0.04, cell = 0.3, material = PINE, pos = { 0, 0.14, 0 },
  },
  place.mirror(joinery.panel {
    size = { 0.84, 0.72 }, material = PINE, inset = PLUM, pos = { 0.44, 0.62, -DEPTH / 2 }, knob { -0.36, 0, -0.06 },
  }),
  shapes.box {
    size = { WIDTH + 0.12, 0.07, DEPTH + 0.1 }, bevel = 0.025, material = joinery.OAK, pos = { 0, 1.06, 0 },
  },
  shapes.box {
    size = { 1.66, 0.66, 0.04 }, bevel = 0.015, cell = 0.3, material = materials.paint("#22306A", 0.1),
    pos = { 0, LOCK_HEIGHT, -DEPTH / 2 },
  },
  joinery.case { size = { WIDTH, LARDER, DEPTH }, material = PINE, lining = joinery.SAGE, pos = { 0, SHELF, 0 } },
  -- The stiles that the doors hang from, out to their hinge line, so that a door swung wide meets the case.
  place.mirror(shapes.box {
    size = { 0.04, LARDER, 0.06 }, bevel = 0.01, material = joinery.OAK,
    pos = { WIDTH / 2 - 0.02, SHELF + LARDER / 2, -DEPTH / 2 - 0.02 },
  }),
  shapes.block {
    size = { WIDTH + 0.2, 0.12, DEPTH + 0.16 }, bevel = 0.04, material = joinery.OAK, pos = { 0, SHELF + LARDER, 0 },
  },
  shapes.extrusion {
    outline = outline.scaled(outline.arc(1, 0, 180, 10), 0.62, 0.48), depth = 0.08, bevel = 0.02, material = PINE,
    pos = { 0, SHELF + LARDER + 0.1, -DEPTH / 2 + 0.04 },
  },
  sun(0.18, { 0, SHELF + LARDER + 0.32, -DEPTH / 2 - 0.01 }),
  clutter.candle { pos = { -0.82, SHELF + LARDER + 0.12, -0.2 } },
  clutter.jars { count = 1, pos = { 0.8, SHELF + LARDER + 0.12, -0.1 } },
}

local function column(index)
  local sign = materials.picture("cottage/sign/" .. answers.RACK[index].sign)
  return {
    shapes.disc { radius = 0.125, material = sign, pos = { 0, 0.175, -0.005 } },
    place.at({ 0, -0.13, 0 }, joinery.tile {
      name = "Tile" .. index, size = 0.29, color = "#101838",
      faces = tables.map(answers.TILE_PLANETS, function(planet) return "planet/" .. planet end),
    }),
  }
end

-- The gimmick pitches each door, so its mount lies on its side to make that a swing.
local function door(name, side)
  local width = WIDTH / 2 - 0.02
  local leaf = joinery.panel {
    size = { width, LARDER - 0.06 }, material = PINE, inset = PLUM, pos = { -side * width / 2, 0, 0 },
    knob { -side * (width / 2 - 0.05), -0.2, -0.06 }, sun(0.2, { 0, 0, -0.02 }),
  }
  return {
    name = name, pos = { side * (width + 0.005), SHELF + LARDER / 2, -DEPTH / 2 - 0.04 }, rot = { 0, 0, -90 * side },
    { name = "Door", { rot = { 0, 0, 90 * side }, leaf, hinges(LARDER - 0.06) } },
  }
end

rack.node = wall.at(ALONG, 0, OUT, {
  name = "Rack",
  { name = "Body", C.Renderer { fixed = true }, body },
  { name = "Lock", pos = { 0, LOCK_HEIGHT, -DEPTH / 2 - 0.02 }, place.row(#answers.RACK, 0.39, column) },
  door("Left", -1), door("Right", 1),
  { name = "Eggs", pos = { -0.4, SHELF + 0.08, -0.1 }, scale = 0.8, items.model(EGGS) },
  { name = "Milk", pos = { 0.4, SHELF + 0.08, -0.1 }, scale = 0.7, items.model(MILK) },
})

-- The chart lies back on a lectern, so that it can be read only from close by.
rack.chart = place.at(rack.CHART, {
  name = "Lectern",
  place.at({ 0, -1.2, 0 }, {
    joinery.spindle(1.12, 0.13, joinery.OAK),
    shapes.cylinder { radius = 0.38, top = 0.3, height = 0.1, bevel = 0.03, material = joinery.OAK },
  }),
  {
    name = "StarChart", rot = { rack.CHART_TILT, 0, 0 },
    furniture.frame { picture = "cottage/star_chart", size = { 0.85, 1.15 }, material = PINE },
  },
}, plan.walls.study.yaw)

return rack
