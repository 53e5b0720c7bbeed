-- Upright stonework in the plane z = 0, facing front. An area is { left, bottom, right, top }, and `gaps` are areas.
local materials = require "lib.materials"
local outline = require "lib.outline"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"

local masonry = {}

local BLOCK_WIDTH, BLOCK_HEIGHT, BLOCK_DEPTH = 1.44, 0.78, 0.4
local OVERLAP = 0.055 -- enough for the bevels to meet, so that no sky shows in a joint
local SLIVER = 0.02

local function without_gap(areas, gap)
  local rest = {}
  local function keep(left, bottom, right, top)
    if right - left > SLIVER and top - bottom > SLIVER then rest[#rest + 1] = { left, bottom, right, top } end
  end
  for _, area in ipairs(areas) do
    local left, bottom, right, top = table.unpack(area)
    local from, to = math.max(left, gap[1]), math.min(right, gap[3])
    if from >= to or gap[2] >= top or gap[4] <= bottom then
      keep(left, bottom, right, top)
    else
      keep(left, bottom, from, top)
      keep(to, bottom, right, top)
      keep(from, bottom, to, gap[2])
      keep(from, gap[4], to, top)
    end
  end
  return rest
end

-- `make(x, y, width, height)` for the middle and size of each part of the area that the gaps leave.
local function around_gaps(area, gaps, make)
  local parts = { area }
  for _, gap in ipairs(gaps or {}) do parts = without_gap(parts, gap) end
  return tables.map(parts, function(part)
    return make((part[1] + part[3]) / 2, (part[2] + part[4]) / 2, part[3] - part[1], part[4] - part[2])
  end)
end

-- Single blocks in courses. `cell` is the spacing of their vertices.
function masonry.blocks(area, material, gaps, cell)
  local left, bottom, right, top = table.unpack(area)
  local roll = random.new(left + top * 3 + #(gaps or {}))
  local courses = math.max(1, math.floor((top - bottom) / BLOCK_HEIGHT + 0.5))
  local rise, blocks = (top - bottom) / courses, {}
  local function block(x, y, width, height)
    return shapes.box {
      size = { width + OVERLAP, height + OVERLAP, BLOCK_DEPTH }, bevel = 0.075, faces = "front", worn = 0.3,
      cell = cell,
      material = materials.vary(material, roll), pos = { x, y, BLOCK_DEPTH / 2 - roll(0, 0.006) },
    }
  end
  for course = 1, courses do
    for x = left - course % 2 * BLOCK_WIDTH / 2, right - SLIVER * 2, BLOCK_WIDTH do
      local part = {
        math.max(x, left), bottom + (course - 1) * rise, math.min(x + BLOCK_WIDTH, right), bottom + course * rise,
      }
      blocks[#blocks + 1] = around_gaps(part, gaps, block)
    end
  end
  return blocks
end

-- A ledge that stands `out` from the wall.
function masonry.moulding(area, out, material, gaps)
  return around_gaps(area, gaps, function(x, y, width, height)
    local half = { { 0, height / 2 }, { out - 0.04, height / 2 }, { out, height / 2 - 0.04 } }
    return shapes.extrusion {
      outline = tables.join(half, tables.reversed(outline.scaled(half, 1, -1))), depth = width, cell = 0.7,
      material = material, pos = { x, y, 0 }, rot = 90,
    }
  end)
end

-- A painted band, whose picture (twice as wide as high) repeats a whole number of times.
function masonry.band(area, material, gaps)
  local left, bottom, right, top = table.unpack(area)
  local period = (right - left) / math.max(1, math.floor((right - left) / (top - bottom) / 2 + 0.5))
  return around_gaps(area, gaps, function(x, y, width, height)
    local u, v = (x - width / 2 - left) / period, (top - y - height / 2) / (top - bottom)
    return shapes.panel {
      size = { width, height }, uv = { u, v, u + width / period, v + height / (top - bottom) },
      material = material, pos = { x, y, 0 },
    }
  end)
end

-- The sides, sill and lintel of an opening, `depth` into the wall, and its back wall if `back` is a material.
function masonry.lining(area, depth, material, back, no_sill)
  local left, bottom, right, top = table.unpack(area)
  local function slab(y, face)
    return shapes.box {
      size = { right - left + 0.1, 0.2, depth + 0.06 }, bevel = 0.03, faces = face .. " front left right",
      material = material,
      pos = { (left + right) / 2, y, depth / 2 - 0.03 },
    }
  end
  local side = masonry.blocks({ 0.03, bottom, depth + 0.03, top }, material)
  return {
    { pos = { left, 0, 0 }, rot = { 0, -90, 0 }, side },
    { pos = { right, 0, 0 }, rot = { 0, 90, 0 }, scale = { -1, 1, 1 }, side },
    slab(top + 0.09, "bottom"), not no_sill and slab(bottom - 0.088, "top"),
    back and { pos = { 0, 0, depth }, masonry.blocks(area, back) } or false,
  }
end

return masonry
