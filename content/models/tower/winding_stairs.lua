-- Steps behind a doorway that wind away to the right, with a rail and a lamp on the far wall: `scheme`, the doorway's
-- `width`, the `height` and `depth` of the well, and the `rise` of each step (a negative one leads down).
local C = require "lib.component"
local fire = require "models.props.fire"
local flame = require "models.effects.flame"
local masonry = require "models.tower.masonry"
local materials = require "lib.materials"
local place = require "lib.place"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local SIDE_STEPS, BACK_STEPS, PASSAGE = 2, 6, 1.2
local FOOT, DADO, DADO_STEP, RAIL = -1.4, 1.05, 0.3, 0.75
local BRASS = materials.shadowless(materials.BRASS)

local function stone(color) return materials.shadowless(materials.stone(color)) end

-- Where the edges of the steps meet the left wall and then the far one, as { x, z }.
local function rim(half, depth)
  return tables.join(
    tables.times(SIDE_STEPS, function(index) return { -half, depth * (index - 1) / SIDE_STEPS } end),
    tables.times(BACK_STEPS + 1, function(index)
      return { vector.mix(-half, half + PASSAGE, (index - 1) / BACK_STEPS), depth }
    end)
  )
end

local function steps(scheme, half, depth, rise)
  local newel, points = { half, 0 }, rim(half, depth)
  return tables.times(#points - 1, function(index)
    local top, edge = index * rise, points[rise < 0 and index + 1 or index]
    return {
      shapes.extrusion {
        outline = { newel, points[index + 1], points[index] }, depth = 0.6, cell = 0.4,
        material = stone(index % 2 == 1 and scheme.tiles[2] or scheme.trim), pos = { 0, top - 0.3, 0 },
        rot = shapes.FACE_UP,
      },
      shapes.rod { from = { half, top, 0 }, to = { edge[1], top, edge[2] }, radius = 0.03, material = BRASS },
    }
  end)
end

-- A painted dado and a rail that step along the far wall, and show from across the room which way the stairs go.
local function dado(scheme, half, rise)
  local run, slope = (2 * half + PASSAGE) / (BACK_STEPS + 1), rise < 0 and -DADO_STEP or DADO_STEP
  local function corner(index, up)
    return { -half + (index - 0.5) * run, DADO + SIDE_STEPS * rise + (index - 1) * slope + up, -0.14 }
  end
  local function tread(index)
    local top = corner(index, 0)
    local drop = top[2] - FOOT
    return place.at(top, {
      shapes.block { size = { run, drop, 0.3 }, cell = 0.5, material = stone(scheme.main), pos = { 0, -drop, 0 } },
      shapes.box { size = { run + 0.08, 0.11, 0.42 }, bevel = 0.03, material = stone(scheme.trim) },
      shapes.rod { from = { 0, 0, -0.08 }, to = { 0, RAIL, -0.08 }, radius = 0.03, sides = 6, material = BRASS },
    })
  end
  return {
    tables.times(BACK_STEPS + 1, tread),
    shapes.rod {
      from = corner(0.4, RAIL), to = corner(BACK_STEPS + 1, RAIL), radius = 0.07, pos = { 0, 0, -0.08 },
      material = materials.shadowless(materials.RED),
    },
  }
end

local function lamp(pos)
  return place.at(pos, {
    fire.sconce {}, flame { pos = fire.SCONCE_FLAME, size = 0.35 },
    { name = "StairLight", pos = { 0, 0.2, -0.9 }, C.Light { color = "#FFD49C", strength = 3.5, flicker = 1 } },
  })
end

return function(options)
  local scheme, half, depth, height = options.scheme, options.width / 2, options.depth, options.height
  local wall, rise = stone(scheme.wall), options.rise
  return place.prop(options, {
    steps(scheme, half, depth, rise),
    place.at({ -half - 0.02, 0, 0 }, masonry.blocks({ 0, FOOT, depth + 0.1, height }, wall), -90),
    place.at({ half + PASSAGE, 0, depth }, masonry.blocks({ 0, FOOT, depth, height }, wall), 90),
    place.at({ 0, 0, depth }, {
      masonry.blocks({ -half - 0.1, FOOT, half + PASSAGE, height }, wall), dado(scheme, half, rise),
      lamp(rise < 0 and { 0.25, 1.95, 0 } or { -0.6, 3.1, 0 }),
    }),
    shapes.box { size = { 2 * half + PASSAGE, 0.2, depth }, material = wall, pos = { PASSAGE / 2, height, depth / 2 } },
    shapes.cylinder { radius = 0.14, height = height - FOOT, material = stone(scheme.trim), pos = { half, FOOT, 0 } },
  })
end
