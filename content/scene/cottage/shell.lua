-- The room itself: a boarded floor, half-timbered walls over a green wainscot, and a starry ceiling on beams.
local joinery = require "models.cottage.joinery"
local materials = require "lib.materials"
local outline = require "lib.outline"
local place = require "lib.place"
local plan = require "scene.cottage.plan"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local shadowless, HEIGHT = materials.shadowless, plan.HEIGHT
local TIMBER = { width = 0.26, depth = 0.22, cell = 0.5, material = shadowless(joinery.OAK) }
local BRACE = tables.merge(TIMBER, { width = 0.18, depth = 0.14 })
local ARCH_PAINT = shadowless(materials.paint("#6A4028", 0.1)) -- A grain would run across the curve in streaks.
local WAINSCOT, RAIL, BOARD = 1.15, 3.75, 0.48

-- Where a line of constant x enters and leaves the room.
local function span_at(x)
  local low, high = math.huge, -math.huge
  for index, a in ipairs(plan.OUTLINE) do
    local b = tables.cycle(plan.OUTLINE, index + 1)
    if (a[1] - x) * (b[1] - x) < 0 then
      local z = a[2] + (b[2] - a[2]) * (x - a[1]) / (b[1] - a[1])
      low, high = math.min(low, z), math.max(high, z)
    end
  end
  return low, high
end

local function floorboards()
  local roll, boards = random.new(5), {}
  for x = -29.6 + BOARD / 2, -16.5, BOARD do
    local z, last = span_at(x)
    z, last = z - 0.25, last + 0.25
    while z < last do
      local length = roll(1.8, 3.2)
      if z + length > last - 0.6 then length = last - z + 0.001 end
      boards[#boards + 1] = shapes.box {
        size = { BOARD, 0.1, length }, bevel = 0.018, cell = 0.3, grain = "z", faces = "top", worn = 0.7,
        material = materials.vary(materials.wood("#B07A4C"), roll, 0.16),
        pos = { x, plan.FLOOR - 0.05, z + length / 2 },
      }
      z = z + length
    end
  end
  return boards
end

local function wainscot(from, to)
  local count, roll = math.ceil((to - from) / 0.36), random.new(from)
  local width = (to - from) / count
  return {
    place.at({ (from + to) / 2, WAINSCOT / 2, 0 }, place.row(count, width, function()
      return shapes.box {
        size = { width, WAINSCOT, 0.08 }, bevel = 0.02, cell = 0.4, grain = "y", faces = "front", worn = 0.7,
        material = shadowless(materials.vary(joinery.SAGE, roll)),
      }
    end)),
    joinery.beam({ from, WAINSCOT }, { to, WAINSCOT }, tables.merge(BRACE, { width = 0.12, depth = 0.18 })),
    joinery.beam({ from, 0.09 }, { to, 0.09 }, BRACE),
  }
end

-- The painted band under the rail, and the struts above it.
local function upper_wall(from, to)
  local bays = math.max(1, math.floor((to - from) / 1.2))
  local bay = (to - from) / bays
  return {
    joinery.beam({ from, RAIL }, { to, RAIL }, BRACE),
    shapes.panel {
      size = { to - from, 0.34 }, repeats = { (to - from) / 1.02, 1 }, cell = 0.4,
      material = shadowless(materials.picture("cottage/border")), pos = { (from + to) / 2, RAIL - 0.26, -0.01 },
    },
    tables.times(bays, function(index)
      local low, high = from + (index - index % 2) * bay, from + (index - 1 + index % 2) * bay
      return joinery.beam({ low, RAIL }, { high, HEIGHT - 0.2 }, tables.merge(BRACE, { depth = 0.1 }))
    end),
  }
end

local function threshold(width)
  return shapes.box {
    size = { width, 0.03, 0.6 }, bevel = 0.01, cell = 0.3, material = joinery.PINE, pos = { 0, 0, 0.2 },
  }
end

local function wall_of(wall)
  local half, opening = wall.length / 2, wall.opening
  local jamb = opening and opening.width / 2 + 0.2
  local function either_side(make) return { make(-half, -jamb), make(jamb, half) } end
  return wall.at(0, 0, 0, {
    shapes.extrusion {
      outline = outline.moved(outline.rect(wall.length, HEIGHT + 0.4), 0, HEIGHT / 2), holes = plan.holes(wall),
      depth = 0.1, cell = 0.36, material = shadowless(joinery.PLASTER), pos = { 0, 0, 0.05 },
    },
    opening and threshold(opening.width) or false,
    opening and either_side(wainscot) or wainscot(-half, half),
    opening == plan.WINDOW and either_side(upper_wall) or upper_wall(-half, half),
    opening and joinery.arch {
      width = opening.width - 0.08, height = opening.height - 0.04, border = 0.27, depth = 0.36,
      material = ARCH_PAINT,
    } or false,
    joinery.beam({ -half, HEIGHT - 0.13 }, { half, HEIGHT - 0.13 }, TIMBER),
    joinery.beam({ -half, 0 }, { -half, HEIGHT }, tables.merge(TIMBER, { width = 0.34, depth = 0.34 })),
  })
end

local function rafter(index)
  local x = -30.1 + index * 1.8
  local low, high = span_at(x)
  return place.at({ x, plan.FLOOR + HEIGHT - 0.14, 0 }, joinery.beam({ low, 0 }, { high, 0 }, TIMBER), -90)
end

return {
  floorboards(), tables.map(plan.walls, wall_of), tables.times(7, rafter),
  shapes.extrusion {
    outline = plan.OUTLINE, depth = 0.1, cell = 0.7, material = shadowless(materials.picture("cottage/ceiling")),
    pos = { 0, plan.FLOOR + HEIGHT + 0.05, 0 }, rot = shapes.FACE_UP,
  },
}
