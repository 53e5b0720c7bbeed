-- The shell of a storey, in world space: `hall(plan.storey "floor3", options)`.
--   openings       { side =, along =, width =, height =, sill = 0, depth = the wall's, back = true or a material
--                  (a niche), no_sill = true (stairs lead down), bare = true (no lining at all) }
--   floor_holes, ceiling_holes   convex lists of { x, z }; paving.hole makes a rectangle
--   columns        by the corner's yaw (30, 90, ... 330): "slim", or false for none; the others are full
--   beams          by the corner's yaw: false for none, as under a hole in the ceiling
local C = require "lib.component"
local column = require "models.tower.column"
local masonry = require "models.tower.masonry"
local materials = require "lib.materials"
local paving = require "models.tower.paving"
local place = require "lib.place"
local plan = require "models.tower.plan"
local shapes = require "lib.shapes"
local tables = require "lib.tables"
local vector = require "lib.vector"

local HALF = plan.CORNER / 2
local SKIRTING_TOP, FRIEZE_DROP, CORNICE_DROP = 1, 1.3, 0.34
local BEAM = materials.shadowless(materials.wood "#966C48")

local function shell_stone(color) return materials.shadowless(materials.stone(color)) end

local function area_of(opening)
  local sill = opening.sill or 0
  return { opening.along - opening.width / 2, sill, opening.along + opening.width / 2, sill + opening.height }
end

local function lining(opening, stone)
  local back = opening.back == true and stone or opening.back
  return not opening.bare and masonry.lining(
    area_of(opening), opening.depth or plan.THICKNESS, stone, back, opening.no_sill
  )
end

local function wall(storey, openings)
  local scheme, top, gaps = storey.scheme, storey.height, tables.map(openings, area_of)
  local stone, trim = shell_stone(scheme.wall), shell_stone(scheme.trim)
  local function band(name, from, to)
    local picture = materials.shadowless(materials.picture(("ornament/%s/%s"):format(scheme.name, name)))
    return place.at({ 0, 0, -0.03 }, masonry.band({ -HALF, from, HALF, to }, picture, gaps))
  end
  local function ledge(from, to, out) return masonry.moulding({ -HALF, from, HALF, to }, out, trim, gaps) end
  return {
    ledge(0, 0.14, 0.14), band("skirting", 0.08, SKIRTING_TOP - 0.07),
    ledge(SKIRTING_TOP - 0.09, SKIRTING_TOP + 0.06, 0.15),
    masonry.blocks({ -HALF, SKIRTING_TOP, HALF, top - FRIEZE_DROP }, stone, gaps),
    ledge(top - FRIEZE_DROP - 0.07, top - FRIEZE_DROP + 0.06, 0.14),
    band("frieze", top - FRIEZE_DROP + 0.03, top - CORNICE_DROP + 0.02),
    ledge(top - CORNICE_DROP, top + 0.02, 0.3),
    tables.map(openings, function(opening) return lining(opening, stone) end),
  }
end

-- From the boss in the middle to a corner, with two ties to the next beam if that is there.
local function beam(is_tied)
  local strap = shapes.box {
    size = { 0.56, 0.42, 0.14 }, bevel = 0.03, faces = "left right bottom front",
    material = materials.shadowless(materials.BRASS),
  }
  local function tie(distance)
    local size = { distance * plan.CORNER / plan.APOTHEM, 0.24, 0.3 }
    return shapes.box {
      size = size, bevel = 0.04, cell = 0.9, faces = "front back bottom", material = BEAM,
      pos = vector.polar(30, distance, -0.1), rot = 30,
    }
  end
  return {
    shapes.box {
      size = { 0.5, 0.38, 10.4 }, bevel = 0.05, cell = 0.9, grain = "z", faces = "left right bottom", material = BEAM,
      pos = { 0, -0.17, 6.1 },
    },
    place.at({ 0, -0.18, 7.3 }, place.row(3, { 0, 0, 2.1 }, strap)), is_tied and { tie(5), tie(7.8) },
  }
end

local function boss(scheme)
  return {
    rot = { 180, 0, 0 },
    shapes.cylinder { radius = 1.3, height = 0.44, bevel = 0.08, material = BEAM },
    shapes.ball {
      radius = { 0.9, 0.3, 0.9 }, material = materials.shadowless(materials.metal(scheme.gold)), pos = { 0, 0.44, 0 },
    },
  }
end

return function(storey, options)
  local scheme, columns, beams = storey.scheme, options.columns or {}, options.beams or {}
  local full = place.at({ 0, 0, 10.75 }, column { scheme = scheme, height = storey.height })
  local slim = place.at({ 0, 0, 11.3 }, column { scheme = scheme, height = storey.height, girth = 0.52 })
  local shell = {
    storey.at(0, 0, paving.floor(scheme, options.floor_holes)),
    storey.at(0, 0, { paving.ceiling(scheme, options.ceiling_holes), boss(scheme) }, 0, storey.height),
  }
  for side, yaw in pairs(plan.YAW) do
    local corner, openings = yaw + 30, {}
    for _, opening in ipairs(options.openings or {}) do
      if opening.side == side then openings[#openings + 1] = opening end
    end
    -- An object to each side, so that those behind the camera are not drawn.
    shell[#shell + 1] = {
      name = "Wall" .. side, C.Renderer { fixed = true },
      storey.on_wall(side, 0, 0, 0, wall(storey, openings)),
      columns[corner] ~= false and storey.at(0, 0, columns[corner] == "slim" and slim or full, corner),
      beams[corner] ~= false and storey.at(0, 0, beam(beams[(corner + 60) % 360] ~= false), corner, storey.height),
    }
  end
  return shell
end
