-- The front door, with the three-digit cover over its keyhole, and the two leaves of the tall window.
local joinery = require "models.cottage.joinery"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local plan = require "scene.cottage.plan"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local BRASS, IRON, wall = materials.BRASS, materials.IRON, plan.walls.door
local WIDTH, HEIGHT, PLANKS = plan.DOOR.width - 0.04, plan.DOOR.height - 0.02, 6
local FACE_YAW = -41.378 -- The gimmick turns the cover to this yaw.
local HINGE = wall.point(WIDTH / 2, 0, -plan.THICKNESS)
-- Places on the door: from its hinge to the right, up, and into it.
local KEYHOLE, COVER_FOOT = { 1.3, 1.42, -0.12 }, { 1.3, 1.2, -0.15 }
local DIGIT_HEIGHT, DIGIT_STEP = 0.17, 0.215

local function on_door(point) return vector.turn(point, FACE_YAW) end

local door = { YAW = FACE_YAW, KEYHOLE = vector.add(HINGE, on_door(KEYHOLE)) }

-- Where a digit is in the world, with the door shut.
function door.digit(index)
  return vector.add(HINGE, on_door(vector.add(COVER_FOOT, { (index - 2) * DIGIT_STEP, DIGIT_HEIGHT, 0 })))
end

local function plank(index)
  local radius = WIDTH / 2
  local left, right = WIDTH * (index - 1) / PLANKS, WIDTH * index / PLANKS
  local top = tables.times(4, function(step)
    local x = vector.mix(right, left, (step - 1) / 3)
    return { x, HEIGHT - radius + math.sqrt(math.max(0, radius ^ 2 - (x - radius) ^ 2)) }
  end)
  -- It is drawn lying down, so that the grain runs along it.
  local lying = tables.map(tables.join({
    { left, 0.02 }, { right, 0.02 },
  }, top), function(p) return { p[2], -p[1] } end)
  return shapes.extrusion {
    outline = lying, depth = 0.14, bevel = 0.02, cell = 0.4, rot = { 0, 0, 90 },
    material = materials.vary(materials.wood("#4C8C88"), random.new(index), 0.12),
  }
end

local function strap(y)
  local blade = {
    { 0, -0.07 }, { 0.95, -0.04 }, { 1.03, -0.11 }, { 1.22, 0 }, { 1.03, 0.11 }, { 0.95, 0.04 }, { 0, 0.07 },
  }
  return { pos = { 0, y, -0.08 },
    shapes.extrusion { outline = blade, depth = 0.03, bevel = 0.008, material = IRON },
    place.at({ 0.55, 0, -0.015 }, place.row(4, 0.3, shapes.ball { radius = 0.024, sides = 6, material = BRASS })),
  }
end

local porthole = { pos = { WIDTH / 2, 2.62, -0.075 },
  shapes.disc { radius = 0.28, material = materials.glow("#FFC868", 1.3) },
  shapes.torus { radius = 0.3, thickness = 0.045, material = BRASS, rot = shapes.AXIS_FRONT },
  place.dial(2, shapes.box { size = { 0.58, 0.035, 0.03 }, material = IRON }, 0),
  shapes.box { size = { 0.035, 0.58, 0.03 }, material = IRON },
}

local escutcheon = { pos = KEYHOLE,
  shapes.extrusion {
    outline = outline.rect(0.8, 0.52, 0.08), depth = 0.06, bevel = 0.015, material = materials.BRONZE,
    pos = { 0, 0, 0.04 },
  },
  shapes.extrusion { outline = outline.star(8, 0.19, 0.13), depth = 0.02, bevel = 0.006, material = BRASS },
  shapes.disc { radius = 0.045, material = materials.SOOT, pos = { 0, 0.02, -0.013 } },
  shapes.panel { size = { 0.04, 0.1 }, material = materials.SOOT, pos = { 0, -0.04, -0.013 } },
}

-- A little key on the cover says where its digits are to be found.
local key_emblem = { pos = { 0, 0.365, -0.03 },
  shapes.torus { radius = 0.032, thickness = 0.011, material = BRASS, rot = shapes.AXIS_FRONT, pos = { -0.1, 0, 0 } },
  shapes.rod { from = { -0.065, 0, 0 }, to = { 0.13, 0, 0 }, radius = 0.011, material = BRASS },
  place.at({ 0.095, -0.025, 0 }, place.row(2, 0.04, shapes.box { size = { 0.022, 0.045, 0.018 }, material = BRASS })),
}

local cover = {
  name = "KeyCover", pos = on_door(COVER_FOOT), rot = { 0, FACE_YAW, 0 },
  shapes.extrusion {
    outline = outline.rect(0.72, 0.43, 0.06), depth = 0.04, bevel = 0.012, material = materials.paint("#4A3C86"),
    pos = { 0, 0.225, 0 },
  },
  shapes.rod { from = { -0.28, 0, 0 }, to = { 0.28, 0, 0 }, radius = 0.022, material = BRASS },
  key_emblem,
  place.at({ 0, DIGIT_HEIGHT, -0.015 }, place.row(3, DIGIT_STEP, function(index)
    return joinery.tile { name = "Digit" .. index, size = 0.17 }
  end)),
}

door.leaf = {
  name = "quor_maho_door", pos = HINGE, cover,
  { rot = { 0, FACE_YAW, 0 },
    tables.times(PLANKS, plank), strap(0.5), strap(2.05), porthole, escutcheon,
    shapes.torus {
      radius = 0.09, thickness = 0.02, material = BRASS, rot = shapes.AXIS_FRONT, pos = { 1.72, 1.92, -0.1 },
    },
    shapes.ball { radius = 0.045, material = BRASS, pos = { 1.72, 2.01, -0.09 } },
  },
}

-- One leaf, from its hinge to the right: half an arch of small panes.
local function casement()
  local width, height = plan.WINDOW.width / 2, plan.WINDOW.height
  local function half_arch(inset)
    local radius = width - inset
    local top = outline.arc(radius, math.deg(math.acos(-inset / radius)), 180, 6)
    return tables.join({ { inset, inset }, { radius, inset } }, outline.moved(top, width, height - width))
  end
  local paint = materials.shadowless(materials.paint("#5C9488", 0.1))
  local function bar(size, x, y) return shapes.box { size = size, material = paint, pos = { x, y, 0 } } end
  return {
    shapes.extrusion {
      outline = half_arch(0), holes = { half_arch(0.12) }, depth = 0.1, bevel = 0.02, material = paint,
    },
    shapes.extrusion { outline = half_arch(0.1), depth = 0.01, material = materials.glass("#A8C8FF20") },
    bar({ width - 0.2, 0.6, 0.05 }, width / 2, 0.4), bar({ 0.045, height - 0.4, 0.06 }, width / 2, height / 2 - 0.1),
    tables.times(4, function(row) return bar({ width - 0.1, 0.05, 0.07 }, width / 2, row * 0.9 - 0.2) end),
    shapes.ball { radius = 0.05, sides = 8, material = BRASS, pos = { width - 0.07, 1.5, -0.09 } },
  }
end

local function window_leaf(name, side)
  local hinge = plan.walls.window.point(side * plan.WINDOW.width / 2, 0, -plan.THICKNESS)
  return { name = name, pos = hinge, { scale = { -side, 1, 1 }, casement() } }
end

door.window = { window_leaf("MahoMadoL", -1), window_leaf("MahoMadoR", 1) }

return door
