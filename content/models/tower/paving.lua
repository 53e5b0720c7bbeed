-- The tiled floor and the painted ceiling of a hall, at y = 0. A hole is a convex list of { x, z } points.
local materials = require "lib.materials"
local outline = require "lib.outline"
local plan = require "models.tower.plan"
local random = require "lib.random"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local paving = {}

local TILE, TILE_DEPTH = 1.25, 0.3
local OVERLAP = 0.04 -- enough for the bevels to meet
local CEILING_SQUARE, CEILING_SCALE = 5, 0.625 -- two repeats of the picture to a square
local SCRAP = 0.02

local function area_of(polygon)
  local twice = 0
  for index, a in ipairs(polygon) do
    local b = tables.cycle(polygon, index + 1)
    twice = twice + a[1] * b[2] - a[2] * b[1]
  end
  return twice / 2
end

-- The part of a polygon that lies to the left of the line from a to b.
local function clipped(polygon, a, b)
  local function side(p) return (b[1] - a[1]) * (p[2] - a[2]) - (b[2] - a[2]) * (p[1] - a[1]) end
  local kept = {}
  for index, p in ipairs(polygon) do
    local q = polygon[index % #polygon + 1]
    local here, there = side(p), side(q)
    if here >= 0 then kept[#kept + 1] = p end
    if here * there < 0 then kept[#kept + 1] = vector.lerp(p, q, here / (here - there)) end
  end
  return kept
end

local function within(polygon, fence)
  for index, a in ipairs(fence) do polygon = clipped(polygon, a, tables.cycle(fence, index + 1)) end
  return polygon
end

local function without_hole(pieces, hole)
  local rest = {}
  for _, piece in ipairs(pieces) do
    if area_of(within(piece, hole)) < 1e-4 then
      rest[#rest + 1] = piece
    else
      for index, a in ipairs(hole) do
        local b = tables.cycle(hole, index + 1)
        local outside = clipped(piece, b, a)
        if area_of(outside) > SCRAP then rest[#rest + 1] = outside end
        piece = clipped(piece, a, b)
      end
    end
  end
  return rest
end

local function hexagon(apothem) return outline.arc(apothem / vector.cos(30), 0, 300, 5) end
local ROOM, UNDER_WALLS = hexagon(plan.APOTHEM + 0.05), hexagon(plan.APOTHEM + plan.THICKNESS * 0.8)

-- What the walls and the holes leave of a polygon, and whether that is all of it.
local function trimmed(polygon, holes)
  if area_of(within(polygon, ROOM)) < 1e-4 then return {}, false end
  local pieces = { within(polygon, UNDER_WALLS) }
  for _, hole in ipairs(holes or {}) do
    pieces = without_hole(pieces, area_of(hole) > 0 and hole or tables.reversed(hole))
  end
  return pieces, #pieces == 1 and area_of(pieces[1]) > area_of(polygon) - 1e-4
end

local function tile(x, z, material, holes)
  local pieces, is_whole = trimmed(outline.moved(outline.circle((TILE + OVERLAP / 2) / math.sqrt(2), 4), x, z), holes)
  if is_whole then
    return shapes.box {
      size = { TILE + OVERLAP, TILE_DEPTH, TILE + OVERLAP }, bevel = 0.06, cell = 0.36, faces = "top", worn = 0.3,
      material = material, pos = { x, -TILE_DEPTH / 2, z }, rot = 45,
    }
  end
  return tables.map(pieces, function(piece)
    return shapes.extrusion {
      outline = piece, depth = TILE_DEPTH, bevel = area_of(piece) > 0.3 and 0.02 or 0, cell = 0.9, material = material,
      pos = { 0, -TILE_DEPTH / 2, 0 }, rot = shapes.FACE_UP,
    }
  end)
end

-- Chequered tiles on the diagonal, with a small inlay at every fourth joint.
function paving.floor(scheme, holes)
  local roll, step, tiles = random.new(11), TILE / math.sqrt(2), {}
  local inlay = materials.shadowless(materials.stone(scheme.main))
  for row = -12, 12 do
    for column = -14 + row % 2, 14, 2 do
      local x, z = column * step, row * step
      local material = materials.shadowless(materials.stone(scheme.tiles[row % 2 + 1]))
      tiles[#tiles + 1] = tile(x, z, materials.vary(material, roll, 0.06), holes)
      if row % 2 == 0 and (row + column) % 4 == 0 and select(
        2, trimmed(outline.moved(outline.rect(0.5, 0.5), x, z + step), holes)
      ) then
        tiles[#tiles + 1] = shapes.box {
          size = { 0.3, 0.05, 0.3 }, bevel = 0.02, faces = "top", material = inlay, pos = { x, -0.018, z + step },
        }
      end
    end
  end
  return tiles
end

local function ceiling_square(x, z, material, holes)
  local size = CEILING_SQUARE * CEILING_SCALE
  local pieces, is_whole = trimmed(outline.moved(outline.rect(size, size), x * size, z * size), holes)
  if is_whole then
    local pos = { x * CEILING_SQUARE, -z * CEILING_SQUARE, 0 }
    return shapes.panel { size = CEILING_SQUARE, repeats = 2, cell = 1.25, material = material, pos = pos }
  end
  return tables.map(pieces, function(piece)
    local points = outline.scaled(piece, 1 / CEILING_SCALE, -1 / CEILING_SCALE)
    return shapes.extrusion { outline = points, depth = 0.002, cell = 1.6, material = material }
  end)
end

function paving.ceiling(scheme, holes)
  local material = materials.shadowless(materials.picture("ornament/" .. scheme.name .. "/ceiling"))
  local squares = { rot = shapes.FACE_DOWN, scale = CEILING_SCALE }
  for z = -3.5, 3.5 do
    for x = -3.5, 3.5 do squares[#squares + 1] = ceiling_square(x, z, material, holes) end
  end
  return squares
end

-- A hole of that size around (x, z), turned by `yaw`.
function paving.hole(x, z, width, depth, yaw)
  return tables.map(outline.rect(width, depth), function(corner)
    local point = vector.turn({ corner[1], 0, corner[2] }, yaw or 0)
    return { x + point[1], z + point[3] }
  end)
end

return paving
