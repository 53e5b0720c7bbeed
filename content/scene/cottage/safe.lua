-- The safe, with a topping over each of its four digits, and its neighbours: the wall hanging and the sixth pot.
local C = require "lib.component"
local clutter = require "models.cottage.clutter"
local items = require "models.items"
local joinery = require "models.cottage.joinery"
local materials = require "lib.materials"
local pancake = require "models.props.pancake"
local place = require "lib.place"
local plan = require "scene.cottage.plan"
local shapes = require "lib.shapes"
local vector = require "lib.vector"

local wall, BRASS, STEEL = plan.walls.safe, materials.BRASS, materials.paint("#3E5C64", 0.5)
local ALONG, OUT, STAND, SIZE = 2.05, 0.72, 0.85, { 1.3, 1.25, 0.9 }
local FACE, STOOL = -SIZE[3] / 2, 0.45
local POT, TRAY_COIN, OPENED = 24, 28, 100

local safe = {
  FRONT = wall.point(ALONG, STAND + SIZE[2] / 2, OUT - FACE), HANGING = wall.point(0.35, 2.3, 0.13),
  POT = wall.point(0.4, STOOL, 1.5),
}

local body = {
  place.corners(0.58, 0.36, joinery.spindle(STAND - 0.1, 0.08, joinery.OAK)),
  shapes.block { size = { 1.5, 0.1, 1.05 }, bevel = 0.035, material = joinery.OAK, pos = { 0, STAND - 0.1, 0 } },
  clutter.pile { count = 4 },
  { pos = { 0, STAND, 0 },
    joinery.case { size = SIZE, board = 0.12, material = STEEL, lining = materials.cloth("#9A3038") },
    shapes.block {
      size = { 0.7, 0.22, 0.55 }, bevel = 0.1, material = materials.cloth("#B8404A"), pos = { 0, 0.1, -0.05 },
    },
    place.at({ 0, SIZE[2] / 2, 0 }, place.mirror(place.corners(0.6, 0.4, shapes.box {
      size = { 0.14, 0.14, 0.14 }, bevel = 0.03, material = BRASS, pos = { 0, 0.57, 0 },
    }), "y")),
    clutter.candle { pos = { 0.35, SIZE[2], 0 } }, clutter.potions { count = 2, seed = 2, pos = { -0.25, SIZE[2], 0 } },
  },
}

local function column(index)
  return {
    shapes.cylinder {
      radius = 0.105, height = 0.02, material = materials.paint("#C97A2E", 0.1), pos = { 0, 0.13, 0 },
      rot = shapes.AXIS_FRONT,
    },
    place.at({ 0, 0.1, -0.025 }, place.detail(pancake.TOPPING[pancake.KINDS[index]], 1.6), { -48, 0, 0 }, 1.3),
    place.at({ 0, -0.13, 0 }, joinery.tile { name = "Digit" .. index, size = 0.19 }),
  }
end

-- A stack of pancakes in brass.
local emblem = place.row(3, { 0, 0.05, 0 }, shapes.box { size = { 0.3, 0.048, 0.05 }, bevel = 0.022, material = BRASS })

local door = {
  name = "Door", pos = { -0.54, STAND + SIZE[2] / 2, FACE - 0.02 },
  { pos = { 0.54, 0, 0 },
    shapes.box { size = { 1.06, 1.02, 0.08 }, bevel = 0.03, cell = 0.25, material = STEEL },
    place.at({ 0, 0, -0.04 }, place.row(#pancake.KINDS, 0.24, column)),
    place.at({ 0, 0.38, -0.04 }, emblem),
    shapes.box { size = { 0.42, 0.02, 0.04 }, bevel = 0.008, material = materials.CREAM, pos = { 0, 0.295, -0.04 } },
    shapes.tube {
      path = { { -0.16, 0, 0 }, { -0.12, 0, -0.07 }, { 0.12, 0, -0.07 }, { 0.16, 0, 0 } }, radius = 0.022,
      material = BRASS, pos = { 0, -0.37, -0.04 },
    },
  },
  place.row(2, { 0, 0.6, 0 }, shapes.cylinder {
    radius = 0.035, height = 0.16, material = BRASS, pos = { 0, -0.08, -0.02 },
  }),
}

safe.node = wall.at(ALONG, 0, OUT, {
  name = "Safe", door,
  C.HirakiController { m_Hiraki1Obj = "Door", m_OpenAngle1 = { 0, 110, 0 }, m_OnOpenEvent = true, m_EventNo = OPENED },
  { name = "Body", C.Renderer { fixed = true }, body },
  { name = "Coin", pos = { 0, STAND + 0.5, -0.1 }, rot = { 20, 0, 0 }, scale = 0.4, items.model(TRAY_COIN) },
})

safe.hanging = place.at(safe.HANGING, {
  name = "Hanging",
  shapes.panel { size = { 1.1, 1.98 }, cell = 0.3, material = materials.picture("cottage/hanging") },
  shapes.rod { from = { -0.66, 1, 0 }, to = { 0.66, 1, 0 }, radius = 0.035, material = joinery.OAK },
  place.at({ 0, -1.1, 0 }, place.row(9, 0.125, shapes.cylinder {
    radius = 0.028, top = 0.008, height = 0.12, sides = 5, material = materials.matte("#E9B44C"),
  })),
}, wall.yaw)

-- Two drapes leave only a glimpse of it, and part for a closer look.
local function drape(name, side)
  return shapes.surface {
    name = name, pos = { side * 0.35, 0, 0 }, cells = { 16, 3 }, steps = 1, material = materials.cloth("#5B4A9A"),
    point = function(u, v) return { (u - 0.5) * 0.48, (v - 1) * 1.96, 0.03 * vector.sin(u * 1440) } end,
  }
end

safe.drapes = {
  name = "ShikakeDrapes", pos = wall.point(0.35, 3.3, 0.22), rot = { 0, wall.yaw, 0 },
  C.ShojiController {
    m_Shoji1Obj = "Left", m_Shoji2Obj = "Right", m_OnDoubleShoji = true,
    m_OpenPos1 = { -0.8, 0, 0 }, m_OpenPos2 = { 0.8, 0, 0 },
  },
  drape("Left", -1), drape("Right", 1),
  shapes.rod { from = { -1.1, 0.02, 0 }, to = { 1.1, 0.02, 0 }, radius = 0.03, material = BRASS },
  place.mirror(shapes.rod { from = { 1.1, 0.02, 0 }, to = { 1.1, 0.02, 0.22 }, radius = 0.045, material = BRASS }),
}

safe.stool = place.at(safe.POT, clutter.stool { height = STOOL, radius = 0.38, pos = { 0, -STOOL, 0 } })
safe.pot = place.at(safe.POT, { name = "Pot24", scale = 0.8, items.model(POT) }, wall.yaw)

return safe
