-- The three coin boxes. Each is a drum that a coin unscrews from its wall; its cover then slides back off a crystal.
local C = require "lib.component"
local emblems = require "models.props.emblems"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local plan = require "models.tower.plan"
local props = require "scene.shelf.props"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local box, BRASS, FRONT = shapes.box, materials.BRASS, shapes.AXIS_FRONT

local RADIUS, COIN_RADIUS, FACE = 0.25, 0.185, 0.3
local OUT, TRAVEL = 0.25, 0.43 -- How far the open drum's middle stands from the wall, and how far it has come.

-- `open` is where the gimmick moves the drum. It turns the drum and slides its cover along fixed axes of the drum's
-- own, which `twist` lines up with the way into the wall. `engraving` is from the slot, across and up. `screen` is the
-- first of its three close-ups; `opened` and `taken` are its events.
local coin_boxes = {
  {
    floor = "4F", prefix = "quor_4F_crystal_box", scheme = "floor4", open = { 6.237, 27.578, -8.691 }, yaw = 120,
    twist = 180, engraving = { 0, 0.82 }, coin = 34, crystal = 4,
    main_view = 150, screen = 170, opened = 120, taken = 14,
  },
  {
    floor = "2F", prefix = "quor_2f_crystal_box", scheme = "floor2", open = { -0.001594, 10.587, 8.901 }, yaw = 0,
    twist = 0, engraving = { -0.56, 0.12 }, coin = 35, crystal = 7, on_floor = true,
    main_view = 600, screen = 615, opened = 123, taken = 29,
  },
  {
    floor = "1F", prefix = "quor_1F_crystal_box", scheme = "floor1", open = { 10.237, 3.229474, 1.75 }, yaw = 60,
    twist = 90, engraving = { 0, 0.82 }, coin = 36, crystal = 10,
    main_view = 750, screen = 790, opened = 125, taken = 43,
  },
}

-- A length of pipe along the drum, from `back` to `front`, over an arc that starts below.
local function pipe(inner, outer, back, front, arc, material)
  local profile = { { inner, back }, { outer, back }, { outer, front }, { inner, front }, { inner, back } }
  return shapes.lathe { profile = profile, arc = arc, sides = 14, material = material, rot = FRONT }
end

local function disc(radius, back, front, material)
  return shapes.cylinder {
    radius = radius, height = front - back, bevel = 0.012, sides = 28, material = material, pos = { 0, 0, -back },
    rot = FRONT,
  }
end

local function hoop(radius, thickness, front, arc)
  return shapes.torus {
    radius = radius, thickness = thickness, sides = 28, steps = 5, arc = arc, material = BRASS, pos = { 0, 0, -front },
    rot = FRONT,
  }
end

local function drum(enamel)
  return {
    disc(RADIUS - 0.015, -0.6, -0.18, enamel),
    pipe(RADIUS - 0.035, RADIUS - 0.015, -0.19, 0.22, { -90, 90 }, enamel),
    box { size = { 0.4, 0.02, 0.41 }, material = materials.cloth "#33305E", pos = { 0, -0.07, -0.015 } },
    place.mirror(shapes.rod {
      from = { RADIUS - 0.025, 0, 0.19 }, to = { RADIUS - 0.025, 0, -0.22 }, radius = 0.016, material = BRASS,
    }),
    disc(RADIUS + 0.015, 0.215, FACE - 0.02, BRASS),
    shapes.disc {
      radius = COIN_RADIUS, sides = 28, material = materials.matte "#4A2C18", pos = { 0, 0, 0.016 - FACE },
    },
    hoop(COIN_RADIUS + 0.02, 0.022, FACE - 0.01), hoop(COIN_RADIUS * 0.68, 0.005, FACE - 0.016),
    place.dial(12, emblems.rivet { pos = { 0, RADIUS - 0.008, 0.02 - FACE }, scale = 0.45 }),
  }
end

local function cover(enamel)
  local over_the_top = { 86, 274 }
  return {
    pipe(RADIUS - 0.012, RADIUS, -0.19, 0.215, over_the_top, enamel),
    tables.times(3, function(index) return hoop(RADIUS, 0.01, index * 0.17 - 0.33, over_the_top) end),
  }
end

-- The picture of the coin as it must be turned, and a golden line from it to the slot.
local function engraving(which, radius)
  local x, y = table.unpack(which.engraving)
  return {
    props.medallion { picture = "items/engraving/" .. which.coin, radius = radius, pos = { x, y, -0.06 } },
    shapes.rod {
      from = { x * 0.6, y * 0.6, -0.055 }, to = { x * 0.4, y * 0.4, -0.055 }, radius = 0.02, material = BRASS,
    },
  }
end

-- A round-topped tablet on the wall.
local function tablet(which, scheme)
  local function slab(width, height, out, color)
    return shapes.extrusion {
      outline = outline.moved(outline.arch(width, height, 20), 0, 0.42 - height / 2), depth = 2 * out, bevel = 0.02,
      cell = 0.15, material = materials.stone(color),
    }
  end
  return {
    slab(1.2, 1.96, 0.04, scheme.trim), slab(1, 1.76, 0.055, scheme.deep), engraving(which, 0.33),
    box { size = { 1.34, 0.12, 0.26 }, bevel = 0.035, material = materials.stone(scheme.trim), pos = { 0, -0.6, 0 } },
    place.mirror(emblems.scarab { shell = materials.paint(scheme.main), pos = { 0.35, 0.39, -0.055 }, scale = 0.17 }),
  }
end

-- A stone block on the floor, whose front the drum sits in.
local function floor_block(which, scheme)
  local floor = plan.storey(which.scheme).floor - which.open[2]
  local function course(bottom, height, out, color)
    return shapes.block {
      size = { 1.62 + 2 * out, height, 0.88 + out }, bevel = 0.025, cell = 0.15, worn = 1.12,
      material = materials.stone(color), pos = { 0, floor + bottom, 0.385 - out / 2 },
    }
  end
  return {
    course(0, 0.05, 0.04, scheme.trim), course(0, 0.9, 0, scheme.deep), course(0.88, 0.12, 0.05, scheme.trim),
    engraving(which, 0.21),
    emblems.scarab { shell = materials.paint(scheme.main), pos = { 0.56, 0.12, -0.055 }, scale = 0.36 },
  }
end

local function housing(which)
  local scheme = plan.storey(which.scheme).scheme
  return {
    name = "CoinBox" .. which.floor, pos = which.slot, rot = { 0, which.yaw, 0 }, C.Renderer { fixed = true },
    (which.on_floor and floor_block or tablet)(which, scheme), hoop(RADIUS + 0.035, 0.028, 0.06),
  }
end

local function moving_parts(which)
  local enamel = materials.paint(plan.storey(which.scheme).scheme.main, 0.6)
  local function untwisted(node) return place.at({ 0, 0, 0 }, node, which.twist) end
  local coin = props.medallion {
    picture = "items/engraving/" .. which.coin, radius = COIN_RADIUS, pos = { 0, 0, 0.02 - FACE },
  }
  return {
    name = which.prefix, rot = { 0, which.yaw - which.twist, 0 },
    pos = vector.add(which.open, vector.polar(which.yaw, TRAVEL)),
    untwisted {
      drum(enamel),
      props.item(which.crystal, 0.32, { name = "Crystal", pos = { 0, 0.05, 0 }, rot = { 55, 0, -15 } }),
    },
    { name = which.prefix .. "_coin", active = false, untwisted(coin) },
    { name = which.prefix .. "_slide", untwisted(cover(enamel)) },
  }
end

local settings = {}
coin_boxes.takeables = {}
for _, which in ipairs(coin_boxes) do
  which.slot = vector.add(which.open, vector.polar(which.yaw, OUT))
  which.engraved = vector.add(which.slot, vector.turn({ which.engraving[1], which.engraving[2], -0.08 }, which.yaw))
  which.path = "ShikakeObj/ShikakeCrystal/" .. which.prefix
  settings["m_" .. which.floor .. "CrystalBoxObj"] = which.prefix
  coin_boxes.takeables[which.crystal] = which.path .. "/Crystal"
end

coin_boxes.objects = tables.map(coin_boxes, housing)
coin_boxes.gimmick = { name = "ShikakeCrystal", C.QuorShikakeCrystal(settings), tables.map(coin_boxes, moving_parts) }

return coin_boxes
